/*
 * Holds the accounts in the order of their creation, so that an id is kFirstId plus a position and
 * Find needs no search. The constructor makes the demo accounts first, which gives them the same
 * ids in each run, and then lets KeepTokens swap in the stored tokens. The deque grows only at its
 * end, so pointers and references to accounts stay good.
 */
#include "standins/server/accounts.h"

#include "engine/core/codec/crypto.h"
#include "engine/io/stored_map.h"
#include "standins/server/content/avatars.h"
#include "standins/server/game/rooms.h"

namespace standins {
namespace {

constexpr size_t kTokenLength = 24;

/// As RandomKey makes them.
bool IsToken(std::string_view text) {
  return text.size() == kTokenLength && std::ranges::all_of(text, [](char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

void Account::CountMatch(int gameId, bool won, int64_t winnings) {
  // The first match at a game creates its tally, with zeros.
  Tally& tally = byGame[gameId];
  ++matches;
  ++tally.matches;
  wins += won;
  tally.wins += won;
  tally.bestWin = std::max(tally.bestWin, winnings);
}

Accounts::Accounts(Servers& servers) : m_servers(servers) {
  constexpr std::pair<const char*, bool> kDemo[kDemoCount] = {
      {"Alex", false}, {"Mira", true}, {"Kofi", false}, {"Ingrid", true}};
  for (const auto& [nickname, female] : kDemo) Create(nickname, female);
  // The lobby opens snooker after two games of eight-ball.
  for (const bool won : {true, false}) m_accounts.front().CountMatch(kEightBall, won, won ? kStakes.front() : 0);
  // Must follow the demo accounts and precede any other, as KeepTokens goes through whatever
  // accounts exist.
  if (!servers.options.dataFolder.empty()) KeepTokens(servers.options.dataFolder);
}

// Only the demo accounts come back in the next run as the same players; any other would be somebody else.
void Accounts::KeepTokens(const std::filesystem::path& folder) {
  StoredMap kept(folder / "tokens", FileAccess::OwnerOnly);
  for (Account& account : m_accounts) {
    const std::string id = std::to_string(account.id);
    const auto token = kept.Find(id);
    // A stored token that is missing or malformed is replaced by the one that Create has just
    // made.
    if (token && IsToken(*token)) {
      account.token = *token;
    } else {
      kept.Set(id, account.token);
    }
  }
  kept.Save();
}

Account& Accounts::Create(std::string nickname, bool female) {
  const int id = kFirstId + static_cast<int>(m_accounts.size());
  // The values follow the order of Account's first six fields, so a field added among them must be
  // added here too.
  m_accounts.push_back(
      {id, RandomKey(kTokenLength), std::move(nickname), AvatarUrl(m_servers, id), female, kStartingCoins});
  return m_accounts.back();
}

Account* Accounts::Find(int id) {
  // With four accounts, 100001 is position 0 and 100005 is position 4, which gives null.
  return id >= kFirstId && id - kFirstId < std::ssize(m_accounts) ? &m_accounts[id - kFirstId] : nullptr;
}

Account* Accounts::Authenticate(int id, std::string_view token) {
  Account* account = Find(id);
  return account && SecretsEqual(ToBytes(account->token), ToBytes(token)) ? account : nullptr;
}

}  // namespace standins

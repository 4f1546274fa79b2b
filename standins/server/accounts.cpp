#include "standins/server/accounts.h"

#include "engine/core/codec/crypto.h"
#include "standins/server/content/avatars.h"
#include "standins/server/game/rooms.h"

namespace standins {
namespace {

constexpr size_t kTokenLength = 24;

}  // namespace

void Account::CountMatch(int gameId, bool won, int64_t winnings) {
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
}

Account& Accounts::Create(std::string nickname, bool female) {
  const int id = kFirstId + static_cast<int>(m_accounts.size());
  m_accounts.push_back(
      {id, RandomKey(kTokenLength), std::move(nickname), AvatarUrl(m_servers, id), female, kStartingCoins});
  return m_accounts.back();
}

Account* Accounts::Find(int id) {
  return id >= kFirstId && id - kFirstId < std::ssize(m_accounts) ? &m_accounts[id - kFirstId] : nullptr;
}

Account* Accounts::Authenticate(int id, std::string_view token) {
  Account* account = Find(id);
  return account && SecretsEqual(ToBytes(account->token), ToBytes(token)) ? account : nullptr;
}

}  // namespace standins

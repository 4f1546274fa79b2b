#include "standins/server/accounts.h"

#include "engine/core/codec/crypto.h"
#include "standins/server/content/avatars.h"

namespace standins {
namespace {

constexpr size_t kTokenLength = 24;

}  // namespace

Accounts::Accounts(Servers& servers) : m_servers(servers) {
  constexpr std::pair<const char*, bool> kDemo[kDemoCount] = {
      {"Alex", false}, {"Mira", true}, {"Kofi", false}, {"Ingrid", true}};
  for (const auto& [nickname, female] : kDemo) Create(nickname, female);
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

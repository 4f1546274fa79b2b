// The users that all the servers know. Every run begins with the demo accounts, and only their tokens are kept, so that
// a client that remembers one can still log in.
#pragma once

#include <deque>

#include "standins/server/servers.h"

namespace standins {

/// How somebody has done at one game.
struct Tally {
  int matches = 0;
  int wins = 0;
  int64_t bestWin = 0;
};

struct Account {
  void CountMatch(int gameId, bool won, int64_t winnings);

  int id = 0;
  std::string token;
  std::string nickname;
  std::string avatarUrl;
  bool female = false;
  int64_t coins = 0;
  int64_t diamonds = 0;
  int experience = 0;
  int wins = 0;
  int matches = 0;
  int recordBreak = 0;  ///< In snooker.
  std::map<int, Tally> byGame;
  int reliefsLeft = 3;
  std::string password = RandomKey(8);
  std::string guestCode;  ///< Only a guest has one.
};

/// On the loop only. An account stays where it is for as long as the servers run.
class Accounts {
 public:
  static constexpr int kFirstId = 100'001;
  static constexpr int kDemoCount = 4;
  static constexpr int64_t kStartingCoins = 50'000;

  explicit Accounts(Servers& servers);

  Account& Create(std::string nickname, bool female = false);
  Account* Find(int id);
  /// Null unless the token is that user's.
  Account* Authenticate(int id, std::string_view token);

 private:
  /// Takes the demo accounts' tokens from the data folder, and keeps there those that it did not have.
  void KeepTokens(const std::filesystem::path& folder);

  Servers& m_servers;
  std::deque<Account> m_accounts;
};

}  // namespace standins

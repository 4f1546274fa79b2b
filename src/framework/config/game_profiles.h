// The games that a lobby offers.
#pragma once

#include "framework/prelude.h"

namespace framework {

struct GameInfo {
  int32_t iGameID = 0;
  int32_t iOpenState = 0;
  std::string cShowMsg;  ///< Shown while the game is not open.
  int32_t iLvLimit = 0;
  int32_t iOrderNum = 0;
  std::string szLuaGameDir;
  std::string szLuaGameMain;
  std::string szLuaGameSize;
};

class GameProfiles {
 public:
  /// Reads the built-in list for the scene's language and country. A missing one is logged.
  static void LoadResourceConfig();

  /// The games to show first.
  static const std::vector<int32_t>& LobbyMainShowGameIdList() { return Service<GameProfiles>().m_shownFirst; }
  static const std::vector<GameInfo>& GameInfoList() { return Service<GameProfiles>().m_games; }

 private:
  std::vector<int32_t> m_shownFirst;
  std::vector<GameInfo> m_games;
};

}  // namespace framework

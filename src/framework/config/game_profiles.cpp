#include "framework/config/game_profiles.h"

#include "framework/config/profile_file.h"
#include "framework/models/gd_util.h"
#include "net/util/tools.h"

namespace framework {
namespace {

GameInfo ReadGame(const net::ConfFileReader& list, const std::string& section) {
  return {.iGameID = list.GetInt(section, "game_id"),
          .iOpenState = list.GetInt(section, "game_state", 1),
          .cShowMsg = list.GetString(section, "error_text"),
          .iLvLimit = list.GetInt(section, "lv_limit"),
          .iOrderNum = list.GetInt(section, "order_num"),
          .szLuaGameDir = list.GetString(section, "lua_game_dir"),
          .szLuaGameMain = list.GetString(section, "lua_game_main"),
          .szLuaGameSize = list.GetString(section, "lua_game_size")};
}

}  // namespace

void GameProfiles::LoadResourceConfig() {
  const FactoryGlobalParams& params = GdUtil::GlobalParams();
  const std::string path = fmt::format("Configs/Common/game_info_{0}", params.m_iLanguageType);
  GameProfiles& self = Service<GameProfiles>();
  self.m_shownFirst.clear();
  self.m_games.clear();
  const auto list = ReadBuiltInProfile(path, "read " + path);
  if (!list) return;

  const std::string key = fmt::format("lobby_main_show_gameid_{0}", params.m_iCountryID);
  self.m_shownFirst = net::Tools::splitStrToIntArr(list->GetString("lobby_info", key, "10,11,12,15"), ",");
  while (true) {
    GameInfo game = ReadGame(*list, std::to_string(self.m_games.size()));
    if (game.iGameID == 0) break;
    self.m_games.push_back(std::move(game));
  }
}

}  // namespace framework

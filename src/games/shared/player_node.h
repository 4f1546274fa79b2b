// The lobby's models: its player, with the statistics of both games, and its parameters.
#pragma once

#include "framework/models/factory_global_params.h"
#include "framework/table/ag_player_node.h"
#include "games/shared/back_lobby_data.h"
#include "net/login/data_records.h"

namespace games::shared {

class BLD_GlobalParam : public FactoryGlobalParams {};

class BLD_PlayerNode : public AG_PlayerNode, public I_BLD_BackLobby {
 public:
  /// Also takes what the player node of that scene has left for the lobby.
  void SyncData(const std::string& strSceneName) override;
  BLD_BackLobbyData* GetBackLobbyData() override { return m_dataBackFromGame ? &*m_dataBackFromGame : nullptr; }

  // The statistics outlive the scenes. A best win that is no number counts as 0.

  /// Whether the login server has sent them.
  static bool IsHaveGameInfo();
  static void SetIsHaveGameInfo(bool received);
  /// In place of that game's record.
  static void AddGameInfo(const OneUserGameInfoDef& gameInfo);
  /// A game without a record gets an empty one once the statistics have come; until then null.
  static OneUserGameInfoDef* GetGameInfo(int iGameID);
  /// Eight-ball and snooker together.
  static OneUserGameInfoDef GetBilliardsGameInfo();
  /// Counts a finished game, if GetGameInfo has a record for it.
  static void AddGameInfoByGaming(int iGameID, bool bIsWin, int64_t liWinMoney);

 private:
  std::optional<BLD_BackLobbyData> m_dataBackFromGame;
};

}  // namespace games::shared

// A player at a table, and the parameters of a table game's scene.
#pragma once

#include "framework/models/gd_util.h"

namespace framework {

class AG_PlayerNode : public FactoryPlayerNode {
 public:
  /// From the host's start record when that scene has no player, or is the sample game.
  void SyncData(const std::string& sceneName) override;
  /// Leaves `isOffline`.
  void ResetNode() override;
  /// If this is the own player as seated, hands experience and money to the scene's player, who takes them along.
  virtual void SyndDataToLobby();
  /// After the common fields have been set; a game reads its own, which follow the ClientPlayerInfoDef.
  virtual void SetPlayerInfo(ByteView message);

  int LocalTablePos = 0;
  int ServerTablePos = 0;  ///< From 0.
  int WinNum = 0;
  int AllNum = 0;   ///< Games played.
  int IfReady = 0;  ///< 1 when ready.
  int64_t TimeoutCount = 0;
  bool isOffline = false;

 private:
  void TakeStartRecord();
};

class AG_GlobalParams : public FactoryGlobalParams {
 public:
  /// Takes the language of the host's start record.
  AG_GlobalParams();
};

}  // namespace framework

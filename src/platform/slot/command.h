// A slot scene's side of the session with the game server.
#pragma once

#include "framework/session/base_game_logic_command.h"
#include "framework/session/base_game_send_msg.h"
#include "platform/slot/models.h"

namespace platform::slot {

/// Keeps the scene's three models up to date. Throws Error in a scene whose models are not the slot ones.
class S_GameLogicCommand : public framework::BaseGameLogicCommand {
 public:
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  /// For the content, once its game's information has come. It also finds the bet step that is in use.
  void SetBaseInfoBase(const BaseInfoBase& info);
  void SetBetUnLockIndex();

  static void Describe(Type<S_GameLogicCommand>& type);

 private:
  void CallBackHandleActiveMoney(int type, int count) override;
  void CallBackHandleActGameBaseTaskInfo(ByteView message) override;
  void CallBackHandleActGameBaseTaskTips(int state, const std::string& tips) override;
};

struct S_GameSendMsg : framework::BaseGameSendMsg {
  static void SendClientPlayerChargeReq(int iType, const std::string& sKey);
  static void SendRefreshUserInfoReq(int iType, const std::string& sKey);

  static void Describe(Type<S_GameSendMsg>& type);
};

}  // namespace platform::slot

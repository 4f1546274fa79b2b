/*
 * Authenticates once the link comes up and then keeps it alive from the periodic update, both
 * under m_strAllKey. Messages from the server are only logged.
 */
#include "framework/session/game_other_logic_command.h"

#include "framework/models/gd_util.h"
#include "framework/session/base_game_send_msg.h"

namespace framework {

void GameOtherLogicCommand::HandleNetMsg(int msgType, ByteView, const std::string&) {
  Log::Error("GameOtherLogicCommand HandleNetMsg,msgType={}", msgType);
}

void GameOtherLogicCommand::HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) {
  if (!FollowLink(msgType, content)) Log::Info("GameOtherLogicCommand HandleInsideMsg,msgType={}", msgType);
  // FollowLink has already marked the link as up, even if this throws.
  if (msgType == net::kSocketLinkSuccess) BaseGameSendMsg::SendAuthenReq(GdUtil::GlobalParams().m_strAllKey);
}

void GameOtherLogicCommand::UpdateFiftyMs() { KeepAlive(GdUtil::GlobalParams().m_strAllKey); }

}  // namespace framework

/*
 * Fills the request records of a seated game and passes them to Send, which hands them to the
 * transport named by m_strDefaultSendMsgKey. One sender is installed as a service and fetched from
 * there, so callers keep none of their own. Chat requests start from OwnChat, which reads the own
 * seat from the current table at the moment of sending.
 */
#include "framework/table/ag_send_msg.h"

#include "framework/table/ag_table_item.h"

namespace framework {
namespace {

using Message = AG_FactoryMessage;

struct Installed {
  std::shared_ptr<AG_SendMsg> s_pInstance;
};

// Seats and indices are narrowed to int8_t here, so a value above 127 would not survive the cast.
FaceChatMsgDef OwnChat(int8_t type, int index) {
  return {.SenderPos = static_cast<int8_t>(GdUtil::TableItem().MyServerTablePos),
          .ChatType = type,
          .ChatIndex = static_cast<int8_t>(index)};
}

}  // namespace

Ref<AG_SendMsg> AG_SendMsg::GetInstance() { return Service<Installed>().s_pInstance.get(); }

void AG_SendMsg::SetInstance(std::shared_ptr<AG_SendMsg> sender) {
  Service<Installed>().s_pInstance = std::move(sender);
}

void AG_SendMsg::SendSitReq(int tableId, int serverSeat) const {
  Send(Message::GAME_SIT_DOWN_REQ_MSG, GameSitDownReqDef{.TableID = tableId, .TableNumExtra = serverSeat});
}

void AG_SendMsg::SendReadyReq() const { Send(Message::GAME_READY_REQ_MSG, net::MsgHeadDef{}); }

void AG_SendMsg::SendLeaveTableReq(int leaveState) const {
  Send(Message::GAME_LEAVE_TABLE_REQ_MSG, PlayerLeaveTableReqDef{.iLeaveState = leaveState});
}

void AG_SendMsg::SendRefreshUserInfo(int type) const {
  Send(Message::GAME_REFRESH_USERINFO, RefreshUserInfoReqDef{.iType = type});
}

void AG_SendMsg::SendFaceChatReq(int faceIndex) const {
  Send(Message::GAME_FACE_CHAT_MSG, OwnChat(GameChatType::Emoji, faceIndex));
}

void AG_SendMsg::SendQuickChatReq(int soundIndex, const std::string& text) const {
  FaceChatMsgDef chat = OwnChat(GameChatType::Quick, soundIndex);
  chat.Content = text;
  Send(Message::GAME_FACE_CHAT_MSG, chat);
}

// The target comes as a local seat but the message carries server seats, so both players are
// looked up first. Nothing is sent if either is missing, or if both turn out to have, say, server
// seat 2.
void AG_SendMsg::SendFaceAniReq(int faceId, int targetLocalSeat) const {
  const auto own = GdUtil::TableItem().MyPlayer<AG_PlayerNode>();
  const auto target = GdUtil::TableItem().LocalPlayer<AG_PlayerNode>(targetLocalSeat);
  if (!own || !target || own->ServerTablePos == target->ServerTablePos) return;
  FaceChatMsgDef chat = OwnChat(GameChatType::PlayerDetailEmoji, faceId);
  chat.ReceiverPos = static_cast<int8_t>(target->ServerTablePos);
  chat.UserID = own->iUserID;
  Send(Message::GAME_FACE_CHAT_MSG, chat);
}

void AG_SendMsg::SendTuoGuanReq(int flag) const {
  Send(Message::GAME_TUO_GAN_MSG, PlayerTuoguanDef{.cIfTuoGuan = static_cast<int8_t>(flag)});
}

void AG_SendMsg::SendTestNetReq(int type, int delay) const {
  Send(Message::NETWORK_TEST_MSG, NetWorkTestDef{.Type = static_cast<int8_t>(type), .DelayTime = delay});
}

}  // namespace framework

/*
 * Decodes the notices that commands and mediators share and passes them to virtual hooks, and
 * checks the form of session records. HandleNotice reports whether it knew the type, so a caller
 * can treat the rest itself. CheckSessionRecord also covers messages that HandleNotice leaves to
 * its callers, such as authentication and kick-out.
 */
#include "framework/session/session_notices.h"

namespace framework {

using net::XConvert;

bool SessionNotices::HandleNotice(int msgType, ByteView msg) {
  switch (msgType) {
    case FactoryMessage::SERVICE_RELOAD_NOTICE:
      // The body is not read, and CheckSessionRecord has no case for this type.
      HandleServiceReloadNotice();
      return true;
    case FactoryMessage::ACTIVITY_INFO_CLINENT_MSG: {
      const auto activity = XConvert::ToObject<ActivityInfoToClientMsgDef>(msg);
      CallBackHandleActiveMoney(activity.iType, activity.iActivityNum);
      return true;
    }
    case FactoryMessage::ACT_GAME_BASE_TASK_MSG:
      // State 0 calls no hook but still counts as handled. The hook gets the raw bytes and must
      // decode them itself.
      if (XConvert::ToObject<ActGameBaseTaskInfoMsgDef>(msg).iState != 0) CallBackHandleActGameBaseTaskInfo(msg);
      return true;
    case FactoryMessage::ACT_GAME_BASE_TIPS_MSG: {
      const auto tips = XConvert::ToObject<ActGameBaseTaskTipsMsgDef>(msg);
      CallBackHandleActGameBaseTaskTips(tips.iState, tips.szGameClientTips);
      return true;
    }
    case FactoryMessage::ACT_GAME_GET_LIBAO_MSG:
      XConvert::ToObject<ActGameGetLiBaoMsgDef>(msg);  // Nothing follows from a gift.
      return true;
    default:
      return false;
  }
}

// A type without a case passes unchecked.
void SessionNotices::CheckSessionRecord(int msgType, ByteView msg) {
  switch (msgType) {
    case FactoryMessage::AUTHEN_RES_MSG:
      return XConvert::CheckWhole<AuthenResDef>(msg);
    case FactoryMessage::NETWORK_TEST_MSG:
      return XConvert::CheckWhole<NetWorkTestDef>(msg);
    case FactoryMessage::COMMON_KICKOUT_MSG:
      return XConvert::CheckWhole<CommonClientResDef>(msg);
    case FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG: {
      // One reader serves both steps: reading the header moves it on, and the entries are read
      // from there. An iNum of 3 asks for three ClientServerInfoDef records.
      ByteReader in(msg);
      XConvert::ToObjects<ClientServerInfoDef>(in, XConvert::ToObject<CenterServerResDef>(in).iNum);
      return;
    }
    case FactoryMessage::FD_CREATE_ROOM_RES_MSG:
      return XConvert::CheckWhole<FdCreateRoomRes>(msg);
    case FactoryMessage::ACTIVITY_INFO_CLINENT_MSG:
      return XConvert::CheckWhole<ActivityInfoToClientMsgDef>(msg);
    case FactoryMessage::ACT_GAME_BASE_TASK_MSG:
      return XConvert::CheckWhole<ActGameBaseTaskInfoMsgDef>(msg);
    case FactoryMessage::ACT_GAME_BASE_TIPS_MSG:
      return XConvert::CheckWhole<ActGameBaseTaskTipsMsgDef>(msg);
    case FactoryMessage::ACT_GAME_GET_LIBAO_MSG:
      return XConvert::CheckWhole<ActGameGetLiBaoMsgDef>(msg);
  }
}

}  // namespace framework

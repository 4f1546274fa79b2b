#include "framework/session/session_notices.h"

namespace framework {

using net::XConvert;

bool SessionNotices::HandleNotice(int msgType, ByteView msg) {
  switch (msgType) {
    case FactoryMessage::SERVICE_RELOAD_NOTICE:
      HandleServiceReloadNotice();
      return true;
    case FactoryMessage::ACTIVITY_INFO_CLINENT_MSG: {
      const auto activity = XConvert::ToObject<ActivityInfoToClientMsgDef>(msg);
      CallBackHandleActiveMoney(activity.iType, activity.iActivityNum);
      return true;
    }
    case FactoryMessage::ACT_GAME_BASE_TASK_MSG:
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

}  // namespace framework

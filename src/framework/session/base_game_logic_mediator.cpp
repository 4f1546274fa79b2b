/*
 * Turns what the session reports into message boxes, and decides which exit follows each one.
 * Server messages are decoded in HandleNetMsg and go to one of the Show methods, while link and
 * status events come in through HandleInsideMsg. Endings meet in WarnAndLeave, which hands the box
 * either QuitGame or QuitGameToLogin. An accepted authentication shows no box and goes to
 * CallBackAuthenResOK instead.
 */
#include "framework/session/base_game_logic_mediator.h"

#include "framework/config/game_define.h"
#include "framework/config/globe_text.h"
#include "framework/panels/msg_box.h"

namespace framework {

using net::XConvert;

void BaseGameLogicMediator::HandleNetMsg(int msgType, ByteView msg, const std::string&) {
  switch (msgType) {
    case FactoryMessage::AUTHEN_RES_MSG:
      return ShowAuthenRes(XConvert::ToObject<AuthenResDef>(msg));
    case FactoryMessage::COMMON_KICKOUT_MSG:
      return ShowKickOut(XConvert::ToObject<CommonClientResDef>(msg));
    case FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG:
      return ShowRedirect(XConvert::ToObject<CenterServerResDef>(msg));
    case FactoryMessage::FD_CREATE_ROOM_RES_MSG:
      // A zero ErrorType shows nothing here.
      if (const auto result = XConvert::ToObject<FdCreateRoomRes>(msg); result.ErrorType) WarnAndLeave(result.ErrorMsg);
      return;
    default:
      // The result is dropped, so a message that is no notice either passes without a log line.
      HandleNotice(msgType, msg);
  }
}

void BaseGameLogicMediator::HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) {
  if (msgType == net::kSocketNotLink) {
    WarnAndLeave(GlobeText::GetBaseText(Tips::disconnect, "Disconnect from the server,exiting the room."));
  } else if (msgType == GameDefine::NetStatusError) {
    // Find may give null, and the box then shows an empty text. No handler is passed, so this
    // error does not end the game.
    const auto* text = content.Find<std::string>();
    CMsgBox::ShareMsgBox().Show(text ? *text : std::string(), MsgBoxType::MESSAGE_WORNING);
  } else if (msgType == GameDefine::Exit) {
    // QuitGame is handed to the box as its handler and is not called here.
    CMsgBox::ShareMsgBox().Show(
        GlobeText::GetBaseText(Tips::logout, "Hi, my dear friend! Really don't want to play another game?"),
        MsgBoxType::MESSAGE_ASK, MenuHandler(this, &BaseGameLogicMediator::QuitGame));
  }
}

void BaseGameLogicMediator::ShowAuthenRes(const AuthenResDef& answer) {
  // Zero and negative codes both count as admitted.
  if (answer.ErrorCode <= 0) return CallBackAuthenResOK();
  switch (answer.ErrorCode) {
    case AuthenResDef::kInOtherGame:
      return WarnAndLeave(GlobeText::GetBaseText(Tips::accountInOtherGames, "Your account is in other games."));
    case AuthenResDef::kLoggedInElsewhere:
      return WarnAndLeave(
          GlobeText::GetBaseText(Tips::loginInOtherDevice, "Your account is logged in elsewhere！Please log in again."),
          &BaseGameLogicMediator::QuitGameToLogin);
    default:
      return WarnAndLeave(fmt::format("Error code:[{}]", answer.ErrorCode));
  }
}

void BaseGameLogicMediator::ShowKickOut(const CommonClientResDef& kick) {
  switch (kick.iResult) {
    case CommonClientResDef::kNoticeOnly:
      // Passes no handler, unlike the other two cases, so the player stays in the game.
      return CMsgBox::ShareMsgBox().Show(kick.strErrorMsg, MsgBoxType::MESSAGE_WORING_TIMER);
    case CommonClientResDef::kToLogin:
      return WarnAndLeave(kick.strErrorMsg, &BaseGameLogicMediator::QuitGameToLogin);
    default:
      return WarnAndLeave(kick.strErrorMsg);
  }
}

void BaseGameLogicMediator::ShowRedirect(const CenterServerResDef& redirect) {
  // CheckSessionRecord reads this same iNum as the number of server entries that follow. A value
  // without a case shows nothing.
  switch (redirect.iNum) {
    case CenterServerResDef::kMaintenance:
      return WarnAndLeave(GlobeText::GetBaseText(Tips::maintenance, "Game maintenance, please try again later"));
    case CenterServerResDef::kClosed:
      return WarnAndLeave(GlobeText::GetBaseText(Tips::gameIsClosed, "The game is closed,waiting"));
    case CenterServerResDef::kFull:
      return WarnAndLeave(GlobeText::GetBaseText(Tips::roomIsFull, "This room is full, please choose another room"));
  }
}

void BaseGameLogicMediator::WarnAndLeave(const std::string& text, WayOut wayOut) {
  // Both exits are virtual, so a call through the member pointer reaches a derived mediator's
  // override.
  CMsgBox::ShareMsgBox().Show(text, MsgBoxType::MESSAGE_WORING_TIMER, MenuHandler(this, wayOut));
}

void BaseGameLogicMediator::HandleServiceReloadNotice() {
  Log::Info("current connected game service was outdated, Logic-Mediator should try reconnect");
}

}  // namespace framework

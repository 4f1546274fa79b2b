/*
 * Routes everything a match hears, from the server and from inside messages, to the handler for
 * it, and carries out what the views report. Network messages go through Route, then
 * FollowSession, and then to the base mediator if Route says so; inside messages try the table's
 * events, then the session's, then the base. MustQuitType is the gate shared by all three entry
 * points: once it is set, nothing that arrives later is handled. The remaining methods open, close
 * or clear the screens that the base controller's references point to.
 */
#include "games/match/flow/match_flow.h"

#include "framework/config/game_define.h"
#include "framework/config/globe_text.h"
#include "framework/table/ag_logic_command.h"
#include "games/match/flow/match_scene.h"
#include "games/match/flow/views.h"

namespace games::match {

// Physics() reaches the table through m_3DScene, so the scene must be fetched before the physics
// is given this object as its game.
MatchFlow::MatchFlow(MatchScene& scene, Profile profile) : m_scene(&scene), m_profile(profile) {
  m_3DScene = scene.Get<TableScene>();
  m_cameraController = scene.Get<CameraRig>();
  BecomeInstance(this);
  Physics().SetGame(this, *this);
}

// Null outside a match, and also when the current controller is not a MatchFlow, as with a view
// test's own controller.
Ref<MatchFlow> MatchFlow::GetInstance() { return dynamic_cast<MatchFlow*>(MatchController::Instance()); }

physics::PhysicsManager& MatchFlow::Physics() const { return View()->Physics(); }
Ref<TableView> MatchFlow::View() const { return m_3DScene->GetTable(); }
Ref<CueView> MatchFlow::Cue() const { return m_3DScene->GetStick(); }
Ref<CueBallView> MatchFlow::CueBall() const { return m_3DScene->GetWhiteBall(); }
Vec3 MatchFlow::CueBallPosition() const { return CueBall()->GetObject().Position(); }
Vec3 MatchFlow::CuePosition() const { return Cue()->GetObject().Position(); }

// FollowSession hears each message that passes the gate, even one that Route keeps from the base,
// which is why Route's answer is held until afterwards. The gate is tested on entry only: a
// message that itself sets MustQuitType still finishes its way through here.
void MatchFlow::HandleNetMsg(int msgType, ByteView msg, const std::string& key) {
  if (MustQuitType != QuitType::QT_NONE) return;
  const bool passOn = Route(msgType, msg);
  FollowSession(msgType, msg);
  if (passOn) BaseGameLogicMediator::HandleNetMsg(msgType, msg, key);
}

// A lost message matters only if the session is waiting for it. Once the link has been given up,
// further losses are neither logged nor acted on.
void MatchFlow::DroppedNetMsg(int msgType) {
  if (MustQuitType != QuitType::QT_NONE || m_bLinkGivenUp || !Awaits(msgType)) return;
  Log::Error("The session cannot go on without message {}: the link is given up", msgType);
  GiveUpLink();
}

/// True when the base mediator is to hear it too.
bool MatchFlow::Route(int msgType, ByteView msg) {
  using Message = AG_FactoryMessage;
  // Leaving the switch by break keeps the message from the base mediator; unknown types go on to
  // it.
  switch (msgType) {
    case Message::GAME_INFO_RES_MSG:
      HandleGameInfoRes(XConvert::ToObject<GameInfoResDef>(msg));
      break;
    case Message::GAME_PLAYER_INFO_MSG:
      HandlePlayerInfo(XConvert::ToObject<ClientPlayerInfoDef>(msg));
      break;
    case Message::GAME_LEAVE_TABLE_MSG:
      HandlePlayerLeaveTableNotice(XConvert::ToObject<PlayerLeaveTableNoticeDef>(msg));
      break;
    case Message::GAME_READY_NOTICE_MSG:
      HandleReadyNotice(XConvert::ToObject<GamePlayerReadyNoticeDef>(msg));
      break;
    case Message::GAME_AGAIN_LOGIN_MSG:
      HandleAgainLogin(msg);
      break;
    // Nothing to do here, but the case is needed: it keeps the message from the base, while
    // FollowSession still hears it.
    case Message::GAME_SIT_DOWN_RES_MSG:
      break;
    case Message::GAME_FACE_CHAT_MSG:
      HandleFaceAni(XConvert::ToObject<FaceChatMsgDef>(msg));
      break;
    case Message::GAME_UPDATE_LV_NOTICE:
      HandleUpdateLevelNotice(msg);
      break;
    case MatchMessage::kGameStart:
      HandleGameStart(msg);
      break;
    case MatchMessage::kHitServer:
      HandleHitServer(msg);
      break;
    case MatchMessage::kGameResult:
      HandleGameResult(msg);
      break;

    case MatchMessage::kMoveStick:
      HandleMoveStickInfo(XConvert::ToObject<MoveStickInfoDef>(msg));
      break;
    case MatchMessage::kMoveWhiteBall:
      HandleMoveWhiteBallInfo(XConvert::ToObject<MoveWhiteBallInfoDef>(msg));
      break;
    case MatchMessage::kHitReq:
      HandleHitReq(XConvert::ToObject<HitReqDef>(msg));
      break;
    case MatchMessage::kHitResult:
      HandleHitResult(msg);
      break;

    case Message::COMMON_KICKOUT_MSG:
      // This handler and the next decide for themselves whether the base hears the message.
      return HandleKickOutServer(XConvert::ToObject<CommonClientResDef>(msg).iResult);
    case Message::AUTHEN_RES_MSG:
      return HandleAuthenRes(XConvert::ToObject<AuthenResDef>(msg));
    case Message::CENTER_CLIENT_GET_CSERVER_LIST_MSG:
      HandleGetCServerListMsg(msg);
      // Handled here and passed on as well, even when the list ends the match.
      return true;
    default:
      return true;
  }
  return false;
}

void MatchFlow::PostShotMessage(const std::string& type, std::optional<int> ballId) {
  // A cue ball that has nowhere left to go ends the match as leaving it does.
  static_assert(std::string_view(physics::kNoPlaceForCueBall) == GameDefine::CLICK_QUIT);
  // The tutorial runs before inside messages have a route, so while it shows, the end of a replay is handled at once.
  if (type == GameDefine::ALL_BALLS_STOP && IsShowingGuide()) return HandleInsideMsg(type, {});
  // The ball's number travels as an int, the type that RouteTableEvent reads for
  // BALL_TO_POCKET_BOTTOM. Without a ball the message carries nothing.
  ballId ? InsideMsgUtil::SendInsideMsg(type, *ballId) : InsideMsgUtil::SendInsideMsg(type);
}

void MatchFlow::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  Log::Info("{}.HandleInsideMsg strMsgType={}", m_profile.name, msgType);
  // The tests run from left to right and stop at the first that takes the message, so a message
  // has one taker at most, and the base gets only what both routers refuse.
  if (MustQuitType != QuitType::QT_NONE || RouteTableEvent(msgType, content) || RouteSessionEvent(msgType, content))
    return;
  BaseGameLogicMediator::HandleInsideMsg(msgType, content);
}

// True when the message was one of the table's. Each As must name the type the sender put in, as
// listed beside the names in GameDefine.
bool MatchFlow::RouteTableEvent(const std::string& msgType, const MsgContent& content) {
  if (msgType == GameDefine::DRAG_TO_SHOOT) {
    PlayerShoot(content.As<float>(), false);
  } else if (msgType == GameDefine::BALL_TO_POCKET_BOTTOM) {
    CallBack_BallToPocketBottom(content.As<int>());
  } else if (msgType == GameDefine::ALL_BALLS_STOP) {
    CallBack_AllBallsStop();
  } else if (msgType == GameDefine::TIME_END) {
    CallBack_PlayerTimeOut();
  } else if (msgType == GameDefine::CLICK_BALLSIDE) {
    ShowBallSideLayer();
  } else if (msgType == GameDefine::CLICK_CHAT) {
    ShowChatLayer();
  } else if (msgType == GameDefine::CLICK_SET) {
    ShowSetLayer();
  } else if (msgType == GameDefine::CLICK_RULE) {
    ShowRuleLayer();
  } else if (msgType == GameDefine::LEVEL_UP_ANI) {
    CallBack_ShowLevelUpAni(content.As<int64_t>());
  } else if (msgType == GameDefine::GAME_RESULT_REAL_SHOW) {
    CallBack_GameResultRealShow();
  } else {
    return false;
  }
  return true;
}

bool MatchFlow::RouteSessionEvent(const std::string& msgType, const MsgContent& content) {
  if (msgType == GameDefine::CLICK_CONTINUE) {
    // Carries kRegame or kChangeTable.
    CallBack_GameContinue(content.As<std::string>());
  } else if (msgType == GameDefine::CLICK_QUIT) {
    // Find instead of As, because this message may come without a string: physics sends the same
    // name with no content when the cue ball has no place left. Only a quit from the HUD asks
    // first; any other quits at once.
    const auto* source = content.Find<std::string>();
    source && *source == GameDefine::kFromHud ? AskToQuit() : QuitGame();
  } else if (msgType == framework::GameDefine::Exit) {
    // The controller hears nothing from here on, so the box must lead out whichever way it is answered.
    MustQuitType = QuitType::QT_QUIT_GAME;
    // Both answers get the same handler, and it calls QuitGame directly, since an inside message
    // would be stopped by the gate just closed.
    const auto quit = MenuHandler(this, &MatchFlow::QuitGame);
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::connectFail), MsgBoxType::MESSAGE_ASK, quit, quit);
  } else if (msgType == GameDefine::HANDLE_GET_RELIEF) {
    HandleGetRelief(content.As<Bytes>());
  } else if (msgType == AG_GameDefine::TEST_NET_NOTICE) {
    CallBack_SelfTestNetNotice(content.As<int64_t>());
  } else if (msgType == kSocketLinkSuccess) {
    // A new link starts from nothing: what the last one had reached in admission and session must
    // not count for it.
    m_bAdmitted = false;
    m_session = {};
    m_bSocketFirstSuccess = true;
    m_bRetryConnect = false;
  } else if (msgType == kSocketError || msgType == kSocketNotLink ||
             msgType == AG_GameDefine::TEST_NET_DELAY_TOO_LONG) {
    // Three different messages lead here: an error, a link that was never made, and a delay that
    // has grown too long.
    HandleLinkFailure();
  } else {
    return false;
  }
  return true;
}

void MatchFlow::ShowChatLayer() { m_chatLayer->Show(); }
void MatchFlow::ShowSetLayer() { m_setLayer->Show(); }
void MatchFlow::ShowBallSideLayer() { m_ballSideLayer->Show(); }
void MatchFlow::CallBack_ShowLevelUpAni(int64_t coins) { m_gameAniLayer->ShowLevelUpAni(coins); }

void MatchFlow::CallBack_SelfTestNetNotice(int64_t delay) {
  // A delay measured while there is no HUD is not shown.
  if (m_gameMainUI) m_gameMainUI->SetNetTimeDelay(delay);
}

void MatchFlow::HandleGetCServerListMsg(ByteView msg) {
  // The count doubles as a code. From kMaintenance to kFull it is a refusal, and the match is set
  // to quit; below that range it leaves no server, and the link is given up, once only; above it,
  // nothing more is done here.
  const int servers = XConvert::ToObject<CenterServerResDef>(msg).iNum;
  if (servers >= CenterServerResDef::kMaintenance && servers <= CenterServerResDef::kFull) {
    MustQuitType = QuitType::QT_QUIT_GAME;
  } else if (servers < CenterServerResDef::kMaintenance && !m_bLinkGivenUp) {
    // The command has closed the link for a list with no server, and no box says why: it is a lost link. Those that
    // came with it on the same link give up nothing more.
    Log::Error("A list of game servers with the count {} leaves no server", servers);
    GiveUpLink();
  }
}

void MatchFlow::CallBack_GameResultRealShow() {
  // The result screens stay up, as they are what has just been shown. Messages are unlocked only
  // after the table has been cleared, so whatever follows meets a cleared table.
  ClearAll(false);
  Sender().UnLockMsg();
}

// Pass false to keep the result screens. The player's turn is closed first, before any screen is
// hidden, and the table is ended last.
void MatchFlow::ClearAll(bool clearGameResult) {
  m_bOwnTurnOpen = false;
  m_gameMainUI->Hide();
  if (clearGameResult) m_gameResultManage->Hide();
  m_matchLayer->Hide();
  m_gameAniLayer->ClearAllAni();
  m_ballSideLayer->Hide();
  m_faceAniLayer->ClearAllAni();
  m_chatAniLayer->ClearAllAni();
  ReleaseControls();
  HidePanels();
  EndTable();
}

void MatchFlow::HidePanels() {
  m_playerDetailInfoLayer->Hide();
  m_chatLayer->Hide();
  HideRuleLayer();
}

void MatchFlow::ShowTip(const std::string& text, const std::string& name) {
  constexpr float kTipSeconds = 2;
  // An empty text shows no tip, so callers need not check for one.
  if (!text.empty()) m_gameAniLayer->ShowAniTip(text, kTipSeconds, name);
}

void MatchFlow::ShowLoading(MsgBoxType type) {
  CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading), type);
}

void MatchFlow::ShowPlayerDetailInfo(int localSeat) {
  // The menu is closed before the card opens.
  m_gameMainUI->ShowMainMenu(false);
  m_playerDetailInfoLayer->Show(localSeat);
}

void MatchFlow::CallBack_SendFaceAni(int prop, int localSeat) {
  // The card closes at once, without waiting for the server. The throw itself is not shown here;
  // this only sends the request.
  m_playerDetailInfoLayer->Hide();
  Sender().SendFaceAniReq(prop, localSeat);
}

// Reached by a click on a phrase, which lets through only ids from 0 to 8. Like the emote report
// below, it closes the picker before sending.
void MatchFlow::CallBack_ChatQuickWord(int index) {
  m_chatLayer->Hide();
  Sender().SendQuickChatReq(index, "");
}

void MatchFlow::CallBack_ChatFaceAni(int index) {
  m_chatLayer->Hide();
  Sender().SendFaceChatReq(index);
}

}  // namespace games::match

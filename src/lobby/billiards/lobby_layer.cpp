/*
 * Runs the billiards lobby screen: its buttons, its entry and leave clips, and what has to happen
 * when the player arrives. Show starts the entry clip and a timer of the same length, and
 * meanwhile asks for data that is missing. When the timer fires, m_waitEvent_OnShowing decides
 * between waiting, entering a game from the start record, and handling what the last match left
 * behind. The start record, the room lists and the left data are shared through GlobeData and the
 * player node, so entries that must act once are cleared as they are used.
 */
#include "lobby/billiards/lobby_layer.h"

#include "framework/avatars/head_icon.h"
#include "framework/common/common_method.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/resources/asset_util.h"
#include "framework/state/globe_data.h"
#include "framework/timing/common_extensions.h"
#include "games/shared/constants.h"
#include "games/shared/player_node.h"
#include "games/shared/sound_manage.h"
#include "lobby/billiards/lobby_text.h"
#include "lobby/billiards/logic_mediator.h"
#include "lobby/login_server.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

constexpr char kEnterClip[] = "8ball_anim_eff_cut_003";
constexpr char kLeaveClip[] = "8ball_anim_eff_cut_001";
constexpr int kEnteredTimer = 1;
constexpr float kMenuSpeed = 2.5f;
constexpr float kNineBallTipSeconds = 2;
constexpr int kGamesToUnlockSnooker = 2;
// An index into RoomTypes, so it means the third entry.
constexpr int kDirectRoom = 2;

BLD_LogicMediator& Mediator() { return *BLD_LogicMediator::GetInstance(); }
OrbelUserLoginDataDef& StartRecord() { return GlobeData::GetInstance().GetOrbelUserLoginData(); }
BLD_BackLobbyData* LeftByMatch() { return GdUtil::GetPlayer<BLD_PlayerNode>()->GetBackLobbyData(); }

}  // namespace

void BLD_LobbyLayer::OnCreate() {
  BindButtons();
  m_textMoney = At<Text>("Player_Info/MoneyInfo/num_jb");
  m_goMenuLayer = At("Menu_Layer");
  At<ClipPlayer>("Menu_Layer")->speed = kMenuSpeed;

  // The tip is cloned under the nine-ball button. Name, activity, position and scale are set here
  // so as not to depend on how the template was saved.
  const Ref<SceneObject> tip = AssetsHelper::Get<SceneObject>("bld_lobby_tip")->Clone(At("Games/btn_9ball"));
  tip->SetName("Tip");
  tip->SetActive(true);
  tip->SetLocalPosition(Vec3(0));
  tip->SetLocalScale(Vec3(1));
  m_tipWait9Ball = tip->Add<BLD_LobbyTip>();

  const FactoryPlayerNode& player = GdUtil::Player();
  At<Text>("Player_Info/nick_name")->SetText(CommonMethod::GetHideNickName(player.szNickName));
  At("Player_Info/HeadIcon_Mask")->GetOrAdd<HeadIcon>()->SetHeadIconInfo(player.iUserID, player.szShowUrl);

  m_goDisTouchLayer = At("BtnDisTouch");
  m_animation = Get<ClipPlayer>();
  // Has to be in place before Show sets the timer that CallBack_OnTimer answers.
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, &BLD_LobbyLayer::CallBack_OnTimer);
}

// The paths are looked up by name beneath this layer, so renaming a node in the layout means
// changing it here too.
void BLD_LobbyLayer::BindButtons() {
  BindClick(this, "Player_Info/BtnHeadIcon", &BLD_LobbyLayer::OnClick_PlayerInfo);
  BindClick(this, "Player_Info/MoneyInfo/btn_shop", &BLD_LobbyLayer::OnClick_Shop);
  BindClick(this, "BtnMenu", &BLD_LobbyLayer::OnClick_Menu);
  BindClick(this, "Menu_Layer/btn_set", &BLD_LobbyLayer::OnClick_MenuSet);
  BindClick(this, "Menu_Layer/btn_rule", &BLD_LobbyLayer::OnClick_MenuRule);
  BindClick(this, "Menu_Layer/btn_exit", &BLD_LobbyLayer::OnClick_MenuExit);
  BindClick(this, "Games/btn_8ball", &BLD_LobbyLayer::OnClick_8Ball);
  BindClick(this, "Games/btn_snooker", &BLD_LobbyLayer::OnClick_Snooker);
  BindClick(this, "Games/btn_9ball", &BLD_LobbyLayer::OnClick_9Ball);
}

void BLD_LobbyLayer::Show(bool bShow) {
  GetObject().SetActive(bShow);
  BLD_SoundManage::PlayEffectSound("sound_8ball_tolobby");
  GetObject().SetLocalPosition(Vec3(0));
  RefreshMoney();

  m_animation->Play(kEnterClip);
  // Drops a timer still pending from an earlier showing, which would otherwise end this entry too
  // soon.
  CommonExtensions::KillAllTimer(&GetObject());
  // Takes its length from the clip, so BtnDisTouch stays up about as long as the entry plays.
  CommonExtensions::SetTimer(&GetObject(), kEnteredTimer, m_animation->FindClip(kEnterClip)->length, 1);
  m_goDisTouchLayer->SetActive(true);

  if (BLD_BackLobbyData* left = LeftByMatch()) left->strExceptionMsg.clear();
  // Lets CheckEventBackFromGame act once for this showing.
  m_bWaitCheckEventBackFormGame = true;
  AskForWhatIsMissing();
}

// The order is a priority, and at most one request goes out. A start record with a server comes
// first and needs no request here; then come the eight-ball rooms, and only when those are known
// the player's game info.
void BLD_LobbyLayer::AskForWhatIsMissing() {
  using enum WaitEvent_OnShowing;
  if (StartRecord().iServerIP != 0) {
    m_waitEvent_OnShowing = WES_BLOCK_GAME;
  } else if (GlobeData::GetInstance().FindAllRoomInfo(kEightBallGameId, 1).empty()) {
    m_waitEvent_OnShowing = WES_GET_ROOM_INFO;
    BaseHttpSendMsg::SendHttpRoomInfoReq();
  } else if (!BLD_PlayerNode::IsHaveGameInfo()) {
    m_waitEvent_OnShowing = WES_GET_ROOM_INFO;
    BaseHttpSendMsg::SendGetOneUserGameInfoReq();
  } else {
    m_waitEvent_OnShowing = WES_NONE;
  }
}

void BLD_LobbyLayer::HideToShowRoom() {
  BLD_SoundManage::PlayEffectSound("sound_8ball_toroom");
  m_animation->Play(kLeaveClip);
  // The timer of Show must not fire during the leave clip, where it would take BtnDisTouch down
  // again.
  CommonExtensions::KillAllTimer(&GetObject());
  m_goDisTouchLayer->SetActive(true);
}

void BLD_LobbyLayer::RefreshMoney() { m_textMoney->SetText(CommonMethod::MoneyString(GdUtil::Player().iMoney, 0)); }

void BLD_LobbyLayer::CallBack_OnTimer(int iTimerID, int) {
  using enum WaitEvent_OnShowing;
  if (iTimerID != kEnteredTimer) return;
  m_goDisTouchLayer->SetActive(false);
  // Still in this state means that the answer has not come while the clip played. Had it come,
  // CallBack_GetRoomInfo would have set WES_NONE.
  if (m_waitEvent_OnShowing == WES_GET_ROOM_INFO) {
    ShowWaitBox();
  } else if (m_waitEvent_OnShowing == WES_BLOCK_GAME && StartRecord().iServerIP != 0) {
    m_waitEvent_OnShowing = WES_END;
    ShowWaitBox();
    // Uses up the start record, so the next Show does not enter the same game again. The game id
    // stays, as the routine below still needs it.
    StartRecord().iServerIP = 0;
    StartRoutine(NextDoEnterBlockServer());
  } else {
    CheckEventBackFromGame();
  }
}

Routine BLD_LobbyLayer::NextDoEnterBlockServer() {
  co_await NextFrame();
  co_await NextFrame();
  // The game id is read here, two frames after the start, so the record must keep it until then.
  Mediator().EnterGame(StartRecord().iGameID);
}

void BLD_LobbyLayer::CallBack_GetRoomInfo() {
  using enum WaitEvent_OnShowing;
  if (m_waitEvent_OnShowing == WES_END) {
    CloseBox();
    CheckEventBackFromGame();
  } else if (m_waitEvent_OnShowing == WES_GET_ROOM_INFO) {
    // If the entry timer is still running, it now goes on to CheckEventBackFromGame instead of
    // showing the wait box.
    m_waitEvent_OnShowing = WES_NONE;
    if (Mediator().BDirectEnterRoom) EnterRoomDirectly();
  }
}

void BLD_LobbyLayer::EnterRoomDirectly() {
  BLD_RoomListLayer& rooms = *Mediator().m_roomListLayer;
  // The list has to be set up before its room types are read. The line after it relies on at least
  // three of them.
  if (!rooms.ShowGameRoomList(kEightBallGameId, false)) {
    return Log::Error("can not init roomList for game: [{0}]", "Billiards8BallGd");
  }
  rooms.CallBack_ClickRoom(rooms.RoomTypes()[kDirectRoom]);
}

void BLD_LobbyLayer::CheckEventBackFromGame() {
  BLD_BackLobbyData* left = LeftByMatch();
  // The flag is cleared first, even when there turns out to be no data, so a second call in the
  // same showing returns here.
  if (!std::exchange(m_bWaitCheckEventBackFormGame, false) || !left || !left->data) return;
  // Moves the record out before acting on it, so a later showing cannot repeat it. Event types
  // without a case below are dropped with it.
  const OrbelBackCocosDataDef record = *std::exchange(left->data, std::nullopt);
  switch (record.iBackEventType) {
    case AppBackCocosManager::ET_NO_MONEY:
      return OnClick_Shop();
    case AppBackCocosManager::ET_BLOCK_GAME:
      return ReturnToHeldGame(record);
    case AppBackCocosManager::ET_MSG_BOX_WARNING:
    case AppBackCocosManager::ET_START_ERR:
      return Warn(record.szBackEventValue);
  }
}

// Takes the player back to the game that still holds them. A game outside billiards, or a server
// that is not in the list, ends this without a message.
void BLD_LobbyLayer::ReturnToHeldGame(const OrbelBackCocosDataDef& held) {
  if (!BLD_LogicMediator::IsBilliardsGame(held.iBlockGameID)) return;
  GlobeData& globe = GlobeData::GetInstance();
  std::vector<HttpRoomTypeInfo> rooms;
  std::vector<HttpServerInfo> servers;
  globe.GetOneGameRoomInfo(held.iBlockGameID, rooms, servers);
  // Two ids are in play: the centre server's id finds the list entry, while iBlockServerID is what
  // GlobeData is given below.
  const auto server = std::ranges::find(servers, held.iBlockCenterServerID, &HttpServerInfo::iServerID);
  if (server == servers.end()) return;

  const auto room = std::ranges::find(rooms, server->iRoomID, &HttpRoomTypeInfo::iRoomID);
  // A missing room does not stop the return; an empty room info stands in for it.
  BLD_LogicMediator::ChooseRoom(*server, room == rooms.end() ? HttpRoomTypeInfo() : *room);
  globe.SetBlockServerID(held.iBlockServerID);
  Mediator().EnterGame(held.iBlockGameID);
}

void BLD_LobbyLayer::OnClick_PlayerInfo() {
  SetMenu(false);
  Mediator().ShowPlayerInfo();
}

void BLD_LobbyLayer::OnClick_Shop() {
  SetMenu(false);
  Log::Error("no shop, this is obsoleted");
}

void BLD_LobbyLayer::OnClick_Menu() {
  BLD_SoundManage::PlayBtnSound();
  // Toggles from the layer's own active state, so there is no separate flag to keep in step.
  SetMenu(!m_goMenuLayer->IsActive());
}

void BLD_LobbyLayer::OnClick_MenuSet() {
  SetMenu(false);
  Mediator().ShowSet();
}

void BLD_LobbyLayer::OnClick_MenuRule() {
  SetMenu(false);
  Mediator().ShowRule(0);
}

void BLD_LobbyLayer::OnClick_MenuExit() {
  SetMenu(false);
  BLD_SoundManage::PlayBtnSound();
  Ask(AG_GameText::GetBastText(Tips::backTip), MenuHandler(this, &BLD_LobbyLayer::OnAsk_QuitGame));
  CMsgBox::ShareMsgBox().SetMsgBoxBtnName("8ball_btn_yellow_out");
}

void BLD_LobbyLayer::OnAsk_QuitGame() { BLD_LogicMediator::QuitGame(); }

void BLD_LobbyLayer::OnClick_8Ball() {
  SetMenu(false);
  m_tipWait9Ball->Hide();
  Mediator().ShowRoomList(kEightBallGameId);
  ReportClick(BLD_Define::CLICK_8BALL);
}

void BLD_LobbyLayer::OnClick_Snooker() {
  SetMenu(false);
  m_tipWait9Ball->Hide();
  const OneUserGameInfoDef* eightBall = BLD_PlayerNode::GetGameInfo(kEightBallGameId);
  // Missing game info counts as locked too. One finished eight-ball game still brings the warning,
  // and two open the rooms.
  if (eightBall && eightBall->iAllGameNum >= kGamesToUnlockSnooker) {
    Mediator().ShowRoomList(kSnookerGameId);
  } else {
    BLD_SoundManage::PlayBtnSound();
    Warn(BLD_LobbyText::GetText(BLD_LobbyText::kSnookerLocked));
  }
  // Reported whether or not the rooms opened.
  ReportClick(BLD_Define::CLICK_SNOOKER);
}

// Opens no room list; the click only brings up the tip, for two seconds.
void BLD_LobbyLayer::OnClick_9Ball() {
  SetMenu(false);
  BLD_SoundManage::PlayBtnSound();
  m_tipWait9Ball->ShowTip(BLD_LobbyText::GetText(BLD_LobbyText::kNineBallTip), kNineBallTipSeconds);
  ReportClick(BLD_Define::CLICK_9BALL);
}

void BLD_LobbyLayer::ReportClick(BLD_Define::B_CLICK_GAME button) {
  // The record grows with each click and is sent whole: eight-ball and then nine-ball gives "1"
  // and then "13".
  m_strClickGameRecord += std::to_string(button);
  BLD_LogicMediator::Report(BLD_Define::CLICK_GAME, button, m_strClickGameRecord);
}

}  // namespace lobby

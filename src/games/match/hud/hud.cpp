/*
 * Builds the match HUD from the parts of its template and then drives them. OnCreate looks the
 * parts up by path and attaches the seat views, the shot controls and the clock; later calls pass
 * over whatever was not found. Show, Hide and ShowByGuideStep switch whole sets of parts. The
 * quit, rule, settings, chat and spin buttons end in Report, which posts a message and leaves the
 * rest to whoever receives it.
 */
#include "games/match/hud/hud.h"

#include "framework/resources/asset_util.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "games/match/flow/events.h"
#include "games/match/hud/ball_drag_area.h"
#include "games/match/hud/cue_touch_area.h"
#include "games/match/hud/parts.h"
#include "games/match/hud/spin_panel.h"
#include "games/match/hud/status_widgets.h"
#include "games/match/table/table_scene.h"
#include "games/shared/sound_manage.h"
#include "net/transport/receivers.h"

namespace games::match {

using enum NodeScreenAdapter::DIR;

void Hud::OnCreate() {
  UISpriteAtlas::AddSpriteAtlas(AssetUtil::GetAsset<SpriteAtlas>("8ball_Main_ui_res"));

  m_goMenuLayer = PartOf(*this, "GameSet_Layer");
  m_btnSet = PartOf(*this, "Btn_GameSet");
  SetClick(m_btnSet, this, &Hud::OnClick_MainMenu);
  m_btnChat = PartOf(*this, "Btn_Chat");
  SetClick(m_btnChat, this, &Hud::OnClick_Chat);
  LeanToward(m_btnChat, RIGHT);

  AddShotControls();
  // AddSeat is pure virtual, so the seats are made here and not in the constructor, where the
  // subclass's part does not exist yet.
  if (const Ref<SceneObject> seat = PartOf(*this, "Other_Info")) m_playerInfo[kOtherSeat] = AddSeat(*seat);
  if (const Ref<SceneObject> seat = PartOf(*this, "Self_Info")) m_playerInfo[kOwnSeat] = AddSeat(*seat);
  m_playerTimer = AddTo<TurnClock>(PartOf(*this, "Timer"));
}

void Hud::AddShotControls() {
  m_goShootControll = PartOf(*this, "ShootControl");

  const Ref<SceneObject> spin = PartOf(*this, "ShootControl/Btn_SetBallSide");
  SetClick(spin, this, &Hud::OnClick_BallSide);
  AddTo<SpinIndicator>(spin);
  LeanToward(spin, RIGHT);

  const Ref<SceneObject> power = PartOf(*this, "ShootControl/Power");
  m_powerController = AddTo<PowerBar>(power, m_profile);
  LeanToward(power, LEFT);

  const Ref<SceneObject> wheel = PartOf(*this, "ShootControl/MiaoZhunQi_mask");
  m_stickSmallController = AddTo<AimWheel>(wheel, m_profile);
  LeanToward(wheel, RIGHT);
}

void Hud::OnFirstFrame() {
  if (!m_wanted) Hide();
}

void Hud::Show() {
  m_wanted = true;
  GetObject().SetActive(true);
  SetShown(m_btnSet, true);
  SetShown(m_btnChat, true);
  ShowShootController(false);
  ShowMainMenu(false);
}

void Hud::Hide() {
  m_wanted = false;
  GetObject().SetActive(false);
}

// Each step shows the same set here; the number is there for overrides.
void Hud::ShowByGuideStep(int) {
  m_wanted = true;
  GetObject().SetActive(true);
  SetShown(m_btnSet, false);
  SetShown(m_btnChat, false);
  ShowShootController(true);
  ShowMainMenu(false);
  for (const Ref<SeatView>& seat : Seats()) SetShown(seat, false);
}

void Hud::ShowShootController(bool show) {
  SetShown(m_goShootControll, show);
  const Ref<TableScene> scene = TableScene::Instance();
  // The cue is looked up anew on each call, when hiding as well. Without a table scene the wheel
  // is given an empty reference, so it does not keep an older cue.
  if (m_stickSmallController) m_stickSmallController->Set3DStick(scene ? scene->GetStick() : nullptr);
}

void Hud::ShowMainMenu(bool show) { SetShown(m_goMenuLayer, show); }

void Hud::SetPlayerOffline(int localSeat, bool offline) {
  if (const Ref<SeatView> seat = Seat(localSeat)) seat->ShowOffline(offline);
}

Ref<SeatView> Hud::Seat(int localSeat) const {
  // The seat number is also the array index, so any other number is turned away before it can read
  // outside m_playerInfo. The result may still be empty, when the template has no such seat.
  return localSeat == kOtherSeat || localSeat == kOwnSeat ? m_playerInfo[localSeat] : nullptr;
}

std::vector<Ref<SeatView>> Hud::Seats() const {
  std::vector<Ref<SeatView>> seats{Seat(kOwnSeat), Seat(kOtherSeat)};
  // With the empty ones gone, callers can use each entry without a check.
  std::erase(seats, nullptr);
  return seats;
}

void Hud::RefreshPlayers() {
  // SetPlayerInfo needs the seat number, which the list from Seats() does not carry, so this loop
  // goes by number.
  for (const int localSeat : {kOwnSeat, kOtherSeat}) {
    if (const Ref<SeatView> seat = Seat(localSeat)) seat->SetPlayerInfo(localSeat);
  }
}

void Hud::RefreshPlayerBallInfo() {
  for (const Ref<SeatView>& seat : Seats()) seat->RefreshBallInfo();
}

Vec3 Hud::GetPlayerHeadPos(int localSeat) const {
  const Ref<SeatView> seat = Seat(localSeat);
  return seat ? seat->GetHeadPos() : Vec3(0);
}

void Hud::SetPlayerTimer(int localSeat, int timeBegin, int timeTotal, bool autoHide) {
  if (!m_playerTimer) return;
  // Both seats share one clock. It is stopped and hidden, moved to the seat, and only then
  // started, so it is not seen running at the old place. For an unknown seat it stays where it
  // was.
  m_playerTimer->StopTimer();
  if (const Ref<SeatView> seat = Seat(localSeat)) {
    // Copying a local position relies on the clock and the seat having the same parent.
    m_playerTimer->GetObject().SetLocalPosition(seat->GetObject().LocalPosition());
  }
  m_playerTimer->PlayTimer(timeBegin, timeTotal, autoHide);
}

void Hud::StopPlayerTimer() {
  if (m_playerTimer) m_playerTimer->StopTimer();
}

void Hud::SetNeedAutoSendTimeOut(bool need) {
  // PlayTimer sets this flag to true again, so call this after SetPlayerTimer for it to hold
  // during that run.
  if (m_playerTimer) m_playerTimer->m_bSendTimeOut = need;
}

void Hud::BindMenu(const Ref<SceneObject>& background) {
  if (!background) return;
  SetClick(TransformUtil::getChildObj(background, "Btn_Back"), this, &Hud::OnClick_Quit);
  SetClick(TransformUtil::getChildObj(background, "Btn_Rule"), this, &Hud::OnClick_Rule);
  SetClick(TransformUtil::getChildObj(background, "Btn_Set"), this, &Hud::OnClick_Set);
}

void Hud::Report(const char* message, const MsgContent& content) {
  shared::BLD_SoundManage::PlayBtnSound();
  // The menu closes before the message goes out, so that receivers find it closed. For buttons
  // outside the menu this changes nothing when it is closed already.
  ShowMainMenu(false);
  InsideMsgUtil::SendInsideMsg(message, content);
}

void Hud::OnClick_MainMenu() {
  // While a tutorial shows, the button is dead and does not even click.
  if (IsShowingGuide()) return;
  shared::BLD_SoundManage::PlayBtnSound();
  ShowMainMenu(!IsMainMenuShow());
}

void Hud::OnClick_Quit() { Report(GameDefine::CLICK_QUIT, GameDefine::kFromHud); }
void Hud::OnClick_Rule() { Report(GameDefine::CLICK_RULE); }
void Hud::OnClick_Set() { Report(GameDefine::CLICK_SET); }
void Hud::OnClick_Chat() { Report(GameDefine::CLICK_CHAT); }

void Hud::OnClick_BallSide() {
  if (!IsShowingGuide()) Report(GameDefine::CLICK_BALLSIDE);
}

void Hud::Describe(Type<Hud>& type) {
  // Show is virtual, so a call through this pointer still reaches a subclass's override.
  type.Base<Component>()
      .Method("Show", &Hud::Show)
      .Method("Hide", &Hud::Hide)
      .Method("IsShow", &Hud::IsShow)
      .Method("ShowShootController", &Hud::ShowShootController)
      .Method("ShowMainMenu", &Hud::ShowMainMenu)
      .Method("IsMainMenuShow", &Hud::IsMainMenuShow)
      .Method("GetPowerPercent", &Hud::GetPowerPercent)
      .Method("GetLeftSendTime", &Hud::GetLeftSendTime)
      .Method("GetPlayerHeadPos", &Hud::GetPlayerHeadPos);
}

// SpinPanel::SideTouch is not in this list: it is defined within spin_panel.cpp, where the panel
// adds it directly.
void RegisterHudTypes() {
  Register<TouchControl>("TouchControl");
  Register<AimWheel>("AimWheel");
  Register<BallDragArea>("BallDragArea");
  Register<CueTouchArea>("CueTouchArea");
  Register<Hud>("Hud");
  Register<NetState>("NetState");
  Register<PowerBar>("PowerBar");
  Register<SeatView>("SeatView");
  Register<SpinIndicator>("SpinIndicator");
  Register<SpinPanel>("SpinPanel");
  Register<SystemTime>("SystemTime");
  Register<TurnClock>("TurnClock");
}

}  // namespace games::match

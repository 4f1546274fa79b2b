/*
 * Draws eight-ball's HUD: the seats with their money and balls, the stake, and the code, rules,
 * cost and countdown of a private room. What is shown depends on the kind of room and on the
 * table's detail, which may come late, so Show redraws the menu and the room parts from the
 * current model. A seat derives its seven ball pictures from the group its player has, and potted
 * balls are dimmed. The room's countdown is a routine that is stopped before a new one starts.
 */
#include "games/eightball/hud.h"

#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "framework/state/globe_data.h"
#include "games/eightball/table_item.h"
#include "games/match/flow/match_controller.h"
#include "games/match/hud/parts.h"
#include "games/shared/time_utils.h"

namespace games::eightball {
namespace {

using namespace match;
using shared::TimeUtils;

// Potted balls keep their picture and are dimmed with this colour, so the row of seven keeps its
// shape.
constexpr Color kPotted{0.4f, 0.4f, 0.4f, 0.4f};

bool IsPrivateRoom() { return GlobeData::GetInstance().IsFdGame(); }

/// Null until the table's information has come, and in an ordinary room.
const EbFdTableDetail* RoomDetail() {
  // The cast gives null both when there is no table yet and when the table is of another type, so
  // callers have one test to make.
  const auto* table = dynamic_cast<const EB_TableItem*>(MatchTable::Find());
  return table && table->FdTableDetail ? &*table->FdTableDetail : nullptr;
}

}  // namespace

void EB_PlayerInfo::OnCreate() {
  SeatView::OnCreate();
  _goldGameObject = PartOf(*this, "Jinbi");
  _goldText = PartOf<Text>(*this, "Jinbi/Text");
  _fdAmountGameObject = PartOf(*this, "FdAmount");
  _fdAmountText = PartOf<Text>(*this, "FdAmount/Text");
}

void EB_PlayerInfo::SetPlayerInfo(int localSeat) {
  if (TakePlayer(localSeat)) {
    GetObject().SetActive(true);
    RefreshInfo(*m_playerNode);
  } else {
    ClearInfo();
  }
  // Runs for a taken seat as well, because the balls of the previous player must not stay.
  // RefreshBallInfo draws the new ones once the groups are known.
  ClearAllBallInfo();
}

void EB_PlayerInfo::RefreshInfo(const MatchPlayer& player) {
  SeatView::RefreshInfo(player);
  SetShown(_goldGameObject, !IsPrivateRoom());
  SetShown(_fdAmountGameObject, IsPrivateRoom());
  // Money goes to the label whose parent was shown just above; the two choices must stay in step.
  SetLabel(IsPrivateRoom() ? _fdAmountText : _goldText, CommonMethod::MoneyString(player.iMoney, 33));
}

void EB_PlayerInfo::ClearInfo() {
  m_playerNode = nullptr;
  ShowOffline(false);
  if (m_headIcon) m_headIcon->ResetHeadIconInfo();
  for (const Ref<Text>& label : {m_textUserName, _goldText, _fdAmountText}) SetLabel(label, {});
  // An empty seat has no money to show, so its coin or star would stand there alone.
  for (const Ref<SceneObject>& money : {_goldGameObject, _fdAmountGameObject}) SetShown(money, false);
}

// Gives the lowest ball of the seat's group: 1 for the small balls, and the one after the winning
// ball for the big ones. The other six follow in order, which is what lets the methods below turn
// a ball into a picture's index by subtraction.
std::optional<int> EB_PlayerInfo::FirstBall() const {
  const EB_TableItem& table = EB_TableItem::Instance();
  if (!m_playerNode || !table.IsDiffBall()) return {};
  return table.IsPlayerHitSmall(m_playerNode->ServerTablePos) ? 1 : EB_TableItem::kWinBall + 1;
}

void EB_PlayerInfo::RefreshBallInfo() {
  if (!m_playerNode) return;
  const std::optional<int> first = FirstBall();
  // With the table open no seat has a group, so the pictures are cleared rather than left from the
  // last game.
  if (!first) return ClearAllBallInfo();
  for (int i = 0; i < kGroupSize; ++i) ShowBall(i, *first + i, EB_TableItem::Instance().IsBallOnTable(*first + i));
}

void EB_PlayerInfo::SetBallIntoPocket(int ballId) {
  // The index counts from the group's first ball: in a group that starts at 1, ball 3 has index 2.
  if (const std::optional<int> first = FirstBall()) ShowBall(ballId - *first, ballId, false);
}

void EB_PlayerInfo::ShowBall(int index, int ballId, bool onTable) {
  ShowPicture(index, Format("8ball_game_top_ball{0}", ballId), onTable ? kWhite : kPotted);
}

void EB_GameMainUI::OnCreate() {
  Hud::OnCreate();
  LeanToward(m_goMenuLayer, NodeScreenAdapter::DIR::LEFT);
  LeanToward(m_btnSet, NodeScreenAdapter::DIR::LEFT);
  // The menu button losing its selection is what closes the menu when the player touches somewhere
  // else.
  if (m_btnSet) m_btnSet->GetOrAdd<PointerRelay>()->Deselected.Add(this, &EB_GameMainUI::OnMenuButtonLeft);
  RenderMenu();
  _basePoint = PartOf(*this, "BasePoint");
  _basePointText = PartOf<Text>(*this, "BasePoint/TextMoney");
  FindRoomParts();
}

void EB_GameMainUI::FindRoomParts() {
  _tableCodeGameObject = PartOf(*this, "TableCode");
  _tableCodeText = PartOf<Text>(*this, "TableCode/Content");
  _fdRuleGameObject = PartOf(*this, "FdRule");
  _freeFlagGameObject = PartOf(*this, "FdRule/Free");
  _fdModeImage = PartOf<Image>(*this, "FdRule/FdMode/Mode");
  _fdTimerHourText = PartOf<Text>(*this, "FdRule/FdTimer/FdTimerHour/Content");
  _fdTimerMinuteText = PartOf<Text>(*this, "FdRule/FdTimer/FdTimerMinute/Content");
  _fdTimerSecondText = PartOf<Text>(*this, "FdRule/FdTimer/FdTimerSecond/Content");
  _fdBannerGameObject = PartOf(*this, "FdBanner");
  _fdAmountNumText = PartOf<Text>(*this, "FdBanner/Amount/AmountNum");
  _fdRuleDisplayGameObject = PartOf(*this, "RuleDisplay");
  _fdCostContentText = PartOf<Text>(*this, "RuleDisplay/Cost/Content");
  _fdInviteFriedGameObject = PartOf(*this, "RuleDisplay/Invite");

  SetClick(_fdInviteFriedGameObject, this, &EB_GameMainUI::OnInviteFriendButtonClicked);
  SetClick(_fdRuleGameObject, this, [] {
    // The controller is looked up at the click, not when the parts are bound, so it may come later
    // than the HUD or be gone.
    if (MatchController* controller = MatchController::Instance()) controller->ShowRoomInfo();
  });
}

void EB_GameMainUI::TryDisband() { Report(EB_GameDefine::CLICK_DISBAND); }

void EB_GameMainUI::OnInviteFriendButtonClicked() {
  if (MatchController* controller = MatchController::Instance()) controller->ShowRoomShare();
}

void EB_GameMainUI::RenderMenu() {
  // Ownership is known once the room's detail has arrived; until then the plain menu is used. That
  // is why this is called again on Show and when game information comes.
  const bool ownsRoom = RoomDetail() && RoomDetail()->IsOwner();
  const Ref<SceneObject> plain = PartOf(*this, "GameSet_Layer/Bg"), owners = PartOf(*this, "GameSet_Layer/Bg_fd");
  SetShown(plain, !ownsRoom);
  SetShown(owners, ownsRoom);
  // OnMenuButtonLeft compares against this, so it must name the background that is on show.
  m_menuBackground = ownsRoom ? owners : plain;
  BindMenu(m_menuBackground);
  if (m_menuBackground) SetClick(m_menuBackground->Find("Btn_Disband"), this, &EB_GameMainUI::TryDisband);
}

void EB_GameMainUI::OnMenuButtonLeft(PointerEvent& event) {
  // A touch on the background or on a direct child of it leaves the menu open, so that its buttons
  // can still take their click. With nothing under the pointer the menu stays too.
  if (event.over && event.over != m_menuBackground && event.over->Parent() != m_menuBackground) ShowMainMenu(false);
}

void EB_GameMainUI::Show() {
  Hud::Show();
  RenderMenu();
  ShowUIByGameMode();
}

void EB_GameMainUI::ShowByGuideStep(int step) {
  Hud::ShowByGuideStep(step);
  SetShown(_basePoint, false);
}

void EB_GameMainUI::ShowUIByGameMode() {
  SetShown(m_btnChat, true);
  if (IsPrivateRoom()) {
    SetShown(_basePoint, false);
    // The room's detail may not be there yet. Its parts then stay as they are until a later call.
    if (RoomDetail()) ShowRoom(*RoomDetail());
    StopPlayerTimer();
  } else {
    RefreshBasePoint();
    for (const Ref<SceneObject>& part : {_tableCodeGameObject, _fdRuleGameObject, _fdBannerGameObject,
                                         _fdRuleDisplayGameObject, _fdInviteFriedGameObject}) {
      SetShown(part, false);
    }
  }
  RefreshPlayers();
}

void EB_GameMainUI::RefreshBasePoint() {
  SetShown(_basePoint, true);
  // Shows twice the base point: 50 is passed on as 100. Widening to 64 bits first keeps the
  // doubling from overflowing.
  SetLabel(_basePointText, CommonMethod::MoneyString(int64_t{2} * MatchTable::Instance().BasePoint, 2));
}

void EB_GameMainUI::ShowRoom(const EbFdTableDetail& room) {
  const MatchTable& table = MatchTable::Instance();
  SetShown(_tableCodeGameObject, true);
  SetLabel(_tableCodeText, std::to_string(room.TableCode));
  SetShown(_fdRuleGameObject, true);
  SetShown(_freeFlagGameObject, room.FreeFlag());
  if (room.Mode == FdGameMode::Normal) CommonMethod::ChangeSpriteFromAssets(_fdModeImage, "8ball_game_ms_classic");
  if (room.Mode == FdGameMode::Custom) CommonMethod::ChangeSpriteFromAssets(_fdModeImage, "8ball_game_ms_manual");

  m_roomCountdown.Stop();
  // An end time of 0 means the room's clock has not started. The old countdown is stopped either
  // way, so it can't go on writing to the labels.
  if (room.EndTime > 0) StartRoomCountdown(room.EndTime);

  SetShown(_fdBannerGameObject, true);
  SetLabel(_fdAmountNumText, std::to_string(table.BasePoint));

  // The cost and the invitation are for a room with one player or none. Hiding their common parent
  // is enough, so the invite button needs no step of its own once a second player is there.
  const bool waiting = table.GetTablePlayerNum() <= 1;
  SetShown(_fdRuleDisplayGameObject, waiting);
  if (!waiting) return;
  ShowCost(room.Cost);
  SetShown(_fdInviteFriedGameObject, true);
}

void EB_GameMainUI::ShowCost(const DiamondCost& cost) {
  if (!_fdCostContentText) return;
  const auto showLine = [this](const std::string& text) {
    // Hides the whole line, caption included, when there is nothing to pay for this player to see.
    // The text's parent is the line.
    SetShown(_fdCostContentText->GetObject().Parent(), !text.empty());
    _fdCostContentText->SetText(text);
  };
  switch (cost.Mode) {
    case FdCostMode::AA:
      return showLine(Format("Each hand {0}", cost.Unit));
    case FdCostMode::Loser:
      // The loser pays for both players, so a unit of 5 is shown as 10.
      return showLine(Format("Loser bears the cost {0}", int64_t{2} * cost.Unit));
    case FdCostMode::Free:
    case FdCostMode::Owner:
      return showLine({});
  }
  Log::Warning("never coming here");
}

void EB_GameMainUI::OnGameStart() {
  if (!IsPrivateRoom()) return Show();
  // The waiting parts go away when play starts. Show turns the banner on again, so a caller that
  // uses both must call this one last.
  SetShown(_fdRuleDisplayGameObject, false);
  SetShown(_fdBannerGameObject, false);
  // Zero is the value before a first countdown, or when the end had already passed. A running
  // countdown is above that until its last second, and one that ran out leaves -1, so neither is
  // started again here.
  if (_remainedFdRoomSeconds == 0 && RoomDetail()) StartRoomCountdown(RoomDetail()->EndTime);
}

void EB_GameMainUI::StartRoomCountdown(int64_t endTime) {
  const int64_t now = TimeUtils::CurrentTimestamp();
  // An end in the past gives 0 instead of a negative number: end 100 at time 130 leaves 0 seconds,
  // and the routine still writes 00-style labels once.
  _remainedFdRoomSeconds = std::max(endTime, now) - now;
  m_roomCountdown.Stop();
  m_roomCountdown = StartRoutine(RenderRemainedGameTime());
}

Routine EB_GameMainUI::RenderRemainedGameTime() {
  constexpr int64_t kHour = TimeUtils::SECONDS_PER_HOUR, kMinute = TimeUtils::SECONDS_PER_MINUTE;
  // Each tick aims at a fixed due time one second after the last, so a late frame shortens the
  // next wait and delays don't add up. With 3725 seconds left the labels get 1, 2 and 5. The zero
  // is drawn too before the loop ends.
  for (double due = Clock::Now() + 1; _remainedFdRoomSeconds >= 0; --_remainedFdRoomSeconds, ++due) {
    SetLabel(_fdTimerHourText, TimeUtils::ToTimeString(_remainedFdRoomSeconds / kHour));
    SetLabel(_fdTimerMinuteText, TimeUtils::ToTimeString(_remainedFdRoomSeconds % kHour / kMinute));
    SetLabel(_fdTimerSecondText, TimeUtils::ToTimeString(_remainedFdRoomSeconds % kMinute));
    co_await Seconds(static_cast<float>(due - Clock::Now()));
  }
}

Routine EB_GameMainUI::StartGameCoroutine() {
  co_await Seconds(0.5f);
  // Looked up after the wait, since the controller may have gone in that half second.
  if (MatchController* controller = MatchController::Instance()) controller->CallBack_GameStart();
}

void EB_GameMainUI::RefreshPlayer(int localSeat) {
  if (const Ref<SeatView> seat = Seat(localSeat)) seat->SetPlayerInfo(localSeat);
}

void EB_GameMainUI::ClearPlayer(int localSeat) {
  if (const Ref<EB_PlayerInfo> seat = Seat(localSeat).As<EB_PlayerInfo>()) seat->ClearInfo();
}

void EB_GameMainUI::SetBallIntoPocket(int ballId) {
  // Both seats are told; each works out from its own group which picture, if any, the ball has.
  for (const Ref<SeatView>& seat : Seats()) seat.As<EB_PlayerInfo>()->SetBallIntoPocket(ballId);
}

void RegisterHudTypes() {
  // These names are the ones by which components are asked for, as the scene's constructor does
  // with "EB_GameMainUI", so they must match exactly.
  RegisterDerived<EB_GameMainUI, Hud>("EB_GameMainUI");
  RegisterDerived<EB_PlayerInfo, SeatView>("EB_PlayerInfo");
}

}  // namespace games::eightball

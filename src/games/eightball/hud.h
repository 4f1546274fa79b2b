// Eight-ball's HUD: each player's money and group of balls, the stake, and what a private room adds.
#pragma once

#include "games/eightball/private_room/fd_table_detail.h"
#include "games/match/hud/ball_drag_area.h"
#include "games/match/hud/cue_touch_area.h"
#include "games/match/hud/hud.h"
#include "games/match/hud/spin_panel.h"
#include "games/match/hud/status_widgets.h"
#include "games/shared/panels/toggle_ex.h"

namespace games::eightball {

using EB_BallMoveTouchLayer = match::BallDragArea;
using EB_BallSideLayer = match::SpinPanel;
using EB_SideTouch = EB_BallSideLayer::SideTouch;
using EB_MainUI_Side = match::SpinIndicator;
using EB_MainUI_SysTime = match::SystemTime;
using EB_ManiUI_NetState = match::NetState;
using EB_PowerController = match::PowerBar;
using EB_StickSmallController = match::AimWheel;
using EB_StickTouchLayer = match::CueTouchArea;
using EB_Timer = match::TurnClock;
using EB_Toggle_Ex = shared::BLD_Toggle_Ex;

class EB_PlayerInfo : public match::SeatView {
 public:
  static constexpr int kGroupSize = 7;

  EB_PlayerInfo() : SeatView(kGroupSize) {}

  /// A free seat stays, empty.
  void SetPlayerInfo(int localSeat) override;
  void RefreshInfo(const match::MatchPlayer& player) override;
  void ClearInfo();

  void RefreshBallInfo() override;
  /// Dims it, if it is one of this seat's.
  void SetBallIntoPocket(int ballId);
  void ShowBall(int index, int ballId, bool onTable);

 private:
  void OnCreate() override;
  /// Empty without a player, and while the table is open.
  std::optional<int> FirstBall() const;

  Ref<SceneObject> _goldGameObject, _fdAmountGameObject;
  Ref<Text> _goldText, _fdAmountText;
};

class EB_GameMainUI : public match::Hud {
 public:
  EB_GameMainUI() : Hud({}) {}

  void Show() override;
  void ShowByGuideStep(int step) override;
  void SetNetTimeDelay(int64_t milliseconds) override { Log::Info("time delay: [{0}] mills", milliseconds); }

  /// The owner of a private room has one more button.
  void RenderMenu();
  void ShowUIByGameMode();
  void RefreshBasePoint();
  /// Tells the controller after a moment, in place of the matching screen that a private room lacks.
  void StartGame() { StartRoutine(StartGameCoroutine()); }
  void OnGameStart();

  void RefreshPlayer(int localSeat);
  void ClearPlayer(int localSeat);
  void SetBallIntoPocket(int ballId);

  void TryDisband();
  void OnInviteFriendButtonClicked();

 private:
  void OnCreate() override;
  Ref<match::SeatView> AddSeat(SceneObject& object) override { return object.Add<EB_PlayerInfo>(); }
  void FindRoomParts();
  void OnMenuButtonLeft(PointerEvent& event);
  void ShowRoom(const EbFdTableDetail& room);
  void ShowCost(const DiamondCost& cost);
  void StartRoomCountdown(int64_t endTime);
  Routine RenderRemainedGameTime();
  Routine StartGameCoroutine();

  Ref<SceneObject> m_menuBackground;
  Ref<SceneObject> _basePoint;
  Ref<Text> _basePointText;

  Ref<SceneObject> _tableCodeGameObject, _fdRuleGameObject, _freeFlagGameObject, _fdBannerGameObject;
  Ref<SceneObject> _fdRuleDisplayGameObject, _fdInviteFriedGameObject;
  Ref<Image> _fdModeImage;
  Ref<Text> _tableCodeText, _fdAmountNumText, _fdCostContentText;
  Ref<Text> _fdTimerHourText, _fdTimerMinuteText, _fdTimerSecondText;
  int64_t _remainedFdRoomSeconds = 0;
  Job m_roomCountdown;
};

void RegisterHudTypes();

}  // namespace games::eightball

// Snooker's HUD: the frame's score, the ball that is on, each player's record break, and the offer to concede.
#pragma once

#include "games/match/hud/ball_drag_area.h"
#include "games/match/hud/cue_touch_area.h"
#include "games/match/hud/hud.h"
#include "games/match/hud/spin_panel.h"
#include "games/match/hud/status_widgets.h"

namespace games::snooker {

using SNK_BallMoveTouchLayer = match::BallDragArea;
using SNK_BallSideLayer = match::SpinPanel;
using SNK_MainUI_Side = match::SpinIndicator;
using SNK_MainUI_SysTime = match::SystemTime;
using SNK_ManiUI_NetState = match::NetState;
using SNK_PowerController = match::PowerBar;
using SNK_StickSmallController = match::AimWheel;
using SNK_StickTouchLayer = match::CueTouchArea;
using SNK_Timer = match::TurnClock;

class SNK_PlayerInfo : public match::SeatView {
 public:
  SNK_PlayerInfo();

  /// A free seat disappears.
  void SetPlayerInfo(int localSeat) override;
  /// Shows the ball that is on; the slots that it does not need stay as they are.
  void RefreshBallInfo() override;
  void ResetBallInfo() { ClearAllBallInfo(); }
  /// A badge for a record break above 40, and a finer one above 60.
  void ShowPlayerHighestScore(int localSeat);

 private:
  void OnCreate() override;

  Ref<Image> m_imgRecord;
  Ref<Text> m_txtRecordNum;
};

class SNK_PlayerScore : public Component {
 public:
  void ResetScore();
  void SetScore();

 private:
  void OnCreate() override;

  Ref<Text> m_txtScoreSelf, m_txtScoreOther;
};

/// The bubble that explains a badge.
class SNK_MainUI_RecordTip : public Component {
 public:
  /// Does nothing while it shows.
  void ShowRecordTip(int record);

 private:
  void OnCreate() override;
  Routine AutoClosePopup(float seconds);

  Ref<Text> m_txtTips;
  Ref<RectTransform> m_rtBG;
};

class SNK_GameMainUI : public match::Hud {
 public:
  SNK_GameMainUI() : Hud({.wheelFollowsSensitivity = false, .powerServesGuide = false, .logsPower = true}) {}
  static void Describe(Type<SNK_GameMainUI>& type);

  void Show() override;
  void ShowByGuideStep(int step) override;
  void SetNetTimeDelay(int64_t milliseconds) override;

  using Hud::RefreshPlayerBallInfo;
  /// At that seat only.
  void RefreshPlayerBallInfo(int localSeat);
  void RefreshPlayerScore();
  void ShowPlayerHighestScore();

  /// It shows when the server allows it and what is left on the table cannot win the frame.
  void RefreshSurrenderButtonActive();
  /// Allows it without the server's word.
  void SurrenderCounter();

  void OnClick_Surrender();
  void OnClick_Record(int localSeat);

 private:
  void OnCreate() override;
  Ref<match::SeatView> AddSeat(SceneObject& object) override { return object.Add<SNK_PlayerInfo>(); }
  void AddRecordTip(int localSeat, std::string_view tip, std::string_view badge);
  void ShowCorners(bool inMatch);

  std::array<Ref<SNK_MainUI_RecordTip>, 2> m_playerRecordTip;
  Ref<SNK_PlayerScore> m_playerScore;
  Ref<SNK_MainUI_SysTime> m_sysTime;
  Ref<SNK_ManiUI_NetState> m_netState;
  Ref<SceneObject> m_imgBtnSetBg, m_btnSurrender;
};

void RegisterHudTypes();

}  // namespace games::snooker

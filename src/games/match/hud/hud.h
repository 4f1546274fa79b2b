// What lies over the table during a match: the two seats, the turn clock, the shot controls, the menu and the chat
// button.
#pragma once

#include "games/match/hud/controls/aim_wheel.h"
#include "games/match/hud/controls/power_bar.h"
#include "games/match/hud/seat_view.h"
#include "games/match/hud/turn_clock.h"
#include "net/transport/messages.h"

namespace games::match {

class Hud : public Component {
 public:
  static constexpr int kOtherSeat = MatchTable::kOtherLocalSeat, kOwnSeat = MatchTable::kOwnLocalSeat;

  static void Describe(Type<Hud>& type);

  /// With the menu closed and without the shot controls.
  virtual void Show();
  void Hide();
  bool IsShow() const { return GetObject().IsActiveSelf(); }
  /// The shot controls and nothing else.
  virtual void ShowByGuideStep(int step);

  void ShowShootController(bool show);
  Ref<PowerBar> GetPowerBar() const { return m_powerController; }
  float GetPowerPercent() const { return m_powerController ? m_powerController->PowerPercent() : 0; }

  void ShowMainMenu(bool show);
  bool IsMainMenuShow() const { return m_goMenuLayer && m_goMenuLayer->IsActiveSelf(); }

  void RefreshPlayerBallInfo();
  /// In the world; zero for a seat that there is not.
  Vec3 GetPlayerHeadPos(int localSeat) const;

  void SetPlayerTimer(int localSeat, int timeBegin, int timeTotal, bool autoHide);
  void StopPlayerTimer();
  void SetNeedAutoSendTimeOut(bool need);
  int GetLeftSendTime() const { return m_playerTimer ? m_playerTimer->GetLeftTime() : 0; }

  virtual void SetNetTimeDelay(int64_t milliseconds) = 0;
  /// On the seat's frame, until the player comes back.
  void SetPlayerOffline(int localSeat, bool offline);

  void OnClick_MainMenu();
  void OnClick_Quit();
  void OnClick_Rule();
  void OnClick_Set();
  void OnClick_Chat();
  void OnClick_BallSide();

 protected:
  explicit Hud(ControlProfile profile) : m_profile(profile) {}
  void OnCreate() override;
  virtual Ref<SeatView> AddSeat(SceneObject& object) = 0;

  /// Empty for a seat that there is not.
  Ref<SeatView> Seat(int localSeat) const;
  /// Those that there are, the own one first.
  std::vector<Ref<SeatView>> Seats() const;
  void RefreshPlayers();
  /// The three buttons that every menu has, beneath `background`.
  void BindMenu(const Ref<SceneObject>& background);
  /// What a button does: it clicks, closes the menu, and posts the message.
  void Report(const char* message, const MsgContent& content = {});

  Ref<SceneObject> m_btnSet, m_goMenuLayer, m_btnChat;

 private:
  void OnFirstFrame() override;
  void AddShotControls();

  const ControlProfile m_profile;
  Ref<SceneObject> m_goShootControll;
  Ref<PowerBar> m_powerController;
  Ref<AimWheel> m_stickSmallController;
  std::array<Ref<SeatView>, 2> m_playerInfo;
  Ref<TurnClock> m_playerTimer;
  bool m_wanted = false;  ///< Somebody has shown it, so its first frame must not hide it.
};

void RegisterHudTypes();

}  // namespace games::match

// The small displays of the link's delay and of the time of day.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "games/prelude.h"

namespace games::match {

/// A button with signal bars; its tip has the number.
class NetState : public Component {
 public:
  /// The icons' names are this and 1 (good) to 3 (bad).
  explicit NetState(std::string iconPrefix = "8ball_game_icon_wifi") : m_iconPrefix(std::move(iconPrefix)) {}
  static void Describe(Type<NetState>& type);

  void SetNetDelayTime(float milliseconds);
  /// It closes by itself.
  void ShowNetTip(bool show);
  void OnClick_ShowNetState() { ShowNetTip(m_goNetTip && !m_goNetTip->IsActiveSelf()); }

 private:
  void OnCreate() override;
  void OnEnable() override { ShowNetTip(false); }
  void CallBack_OnTimer(int timerId, int loopsLeft);

  const std::string m_iconPrefix;
  Ref<Image> m_imgNetIcon;
  Ref<SceneObject> m_goNetTip;
  Ref<Text> m_textTime;
  Color m_textColor;
};

/// Goes on a text.
class SystemTime : public Component {
 public:
  static void Describe(Type<SystemTime>& type);

  /// Keeps it up to date from now on, until it is hidden.
  void ShowTime();
  void RefreshTime();

 private:
  Routine OnTimer_Refresh();

  Job m_ticking;
};

}  // namespace games::match

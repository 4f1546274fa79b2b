// What appears over the table for a moment and hides itself.
#pragma once

#include "games/match/screens/screen_parts.h"

namespace games::match {

class TimedEffect : public Component {
 public:
  static constexpr float kUsualSeconds = 1.5f;

  void Show() { GetObject().SetActive(true); }
  void Hide();

 protected:
  /// From the beginning of its animation, even if it was showing.
  void ShowFor(float seconds = kUsualSeconds);

 private:
  void OnUpdate() override;

  float m_fAniTime = 0;  ///< Seconds left; 0 while nothing counts down.
};

/// A line of text, or who breaks. Goes on a copy of "8ball_Tips".
class TipBanner : public TimedEffect {
 public:
  /// With 0 seconds or less, for the usual time.
  void ShowAniTip(const std::string& text, float seconds, std::string name = {}, bool pop = false);
  void ShowAniGameStart(bool selfFirst);

  /// A text is up.
  bool IsShowTip() const { return GetObject().IsActiveSelf() && m_goAniWeakTip->IsActiveSelf(); }
  /// Of the last text.
  const std::string& AniName() const { return m_name; }

 private:
  void OnCreate() override;

  Ref<SceneObject> m_goAniStrongTip;
  Ref<SceneObject> m_goAniWeakTip;
  std::string m_name;
};

/// A flourish with a sound of its own.
class SoundingEffect : public TimedEffect {
 protected:
  void OnCreate() override;
  void Play(const std::string& clip);

 private:
  OwnSound m_soundAni;
};

}  // namespace games::match

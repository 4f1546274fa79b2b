// The tutorial's steps. Each lives on its own part of the overlay, and decides what the controls may do.
#pragma once

#include "games/prelude.h"

namespace games::eightball {

enum class GuideReport { Shown = 1, WheelAimed = 2, Completed = 10, Skipped = 99 };

void ReportGuide(int step, GuideReport report, const std::string& text = {});

class TeachStep : public Component {
 public:
  void SetShown(bool shown);
  virtual bool CallBack_Event(const std::string& /*target*/, const std::string& /*event*/, float /*value*/) {
    return false;
  }
  virtual void CallBackWhenGuideEnded() {}

 protected:
  /// With the button's sound.
  void OnClick(std::string_view button, std::function<void()> action);
  void GoNextOnClick(std::string_view button);
  void NextClicked();
  void GoNext();
  /// With the seconds that the step has taken.
  void SendCommBehavior(GuideReport report) const;

 private:
  double TimeBeginShow = 0;
};

class IntroduceStep : public TeachStep {
  void OnCreate() override { GoNextOnClick("BG/Btn_next"); }
};

class BallTouchStep : public TeachStep {
  void OnCreate() override;
};

/// A step in which a hand shows what to do, and a tip says it, until the player tries.
class HandsOnStep : public TeachStep {
 protected:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(Demonstrate()); }
  virtual Routine Demonstrate() = 0;
  Task<void> PressHand();
  Task<void> LiftHand();

  void HideHints();
  void ShowTip(int gameText);
  /// Whether the power bar may shoot; if not, the tip asks for more.
  bool JudgePower(float power, float leastExcluded);

  Ref<SceneObject> _goTipRoot, _goHandRoot;

 private:
  void PlayHand(const std::string& clip);
};

class PowerStep : public HandsOnStep {
  void OnCreate() override;
  Routine Demonstrate() override;
  bool CallBack_Event(const std::string& target, const std::string& event, float value) override;
};

class StickMoveStep : public HandsOnStep {
  void OnCreate() override;
  Routine Demonstrate() override;
  bool CallBack_Event(const std::string& target, const std::string& event, float value) override;
};

/// First the wheel, until the ball is aimed at the corner pocket, and then the power bar.
class WheelStep : public HandsOnStep {
  void OnCreate() override;
  Routine Demonstrate() override;
  bool CallBack_Event(const std::string& target, const std::string& event, float value) override;
  void CallBackWhenGuideEnded() override { HideAimLine(); }

  void JudgeAim();
  Routine ShowAimLine();
  void HideAimLine();

  bool _bWheelOK = false;
  Ref<SceneObject> _goAimLine;
};

class EndStep : public TeachStep {
  void OnCreate() override;
};

}  // namespace games::eightball

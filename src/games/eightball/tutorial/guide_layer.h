// The first-play tutorial: six steps on an offline table, before the client connects.
#pragma once

#include "games/prelude.h"

namespace games::eightball {

class TeachStep;

class EB_GuideLayer : public Component {
 public:
  static constexpr int GUIDE_MAX_STEP = 6;

  /// Empty unless the tutorial is running.
  static Ref<EB_GuideLayer> Instance();
  static bool IsShowingGuide() { return static_cast<bool>(Instance()); }
  static bool IsNeedShowGuide() { return !CompletedFlag() && HistoryStep() < GUIDE_MAX_STEP; }

  /// The stored progress.
  static bool CompletedFlag();
  static int HistoryStep();
  /// The step at which a player who leaves in this one resumes.
  static int GetSaveStep(int step);
  static bool IsSaveStep(int step);
  static void MarkGuideStep(int step);

  void Show();
  void Hide(bool destroy);
  void ShowNextStep();
  /// Ends the tutorial for good, and lets the match begin.
  void MarkGuideEnd();
  void SkipClicked();
  /// Whether the current step lets a control go ahead; see MatchController::AllowsControl.
  bool CallBack_Event(const std::string& target, const std::string& event, float value);

  int CurrentStep() const { return _currentStep; }

  static void Describe(Type<EB_GuideLayer>& type);

 private:
  void OnCreate() override;
  void ShowStep(int step);

  int _currentStep = 1;
  std::array<Ref<TeachStep>, GUIDE_MAX_STEP> _steps;
};

}  // namespace games::eightball

/*
 * Leads the player through the steps, one shown at a time. The layer registers itself on creation
 * and picks up from the stored step; ShowStep then prepares the table, switches the steps and
 * stores the progress. Steps call back to move on, and both the last step and the skip button
 * finish through MarkGuideEnd.
 */
#include "games/eightball/tutorial/guide_layer.h"

#include "engine/canvas/controls/control.h"
#include "engine/io/preferences.h"
#include "framework/common/singleton.h"
#include "games/eightball/game_scene.h"
#include "games/eightball/logic_mediator.h"
#include "games/eightball/tutorial/steps.h"

namespace games::eightball {
namespace {

constexpr const char* kCompletedKey = "guide_ok";
constexpr const char* kStepKey = "guide_step";
constexpr int kSecondShotStep = 4;

}  // namespace

Ref<EB_GuideLayer> EB_GuideLayer::Instance() { return Registered<EB_GuideLayer>(); }

bool EB_GuideLayer::CompletedFlag() { return Preferences::GetInt(kCompletedKey) != 0; }
int EB_GuideLayer::HistoryStep() { return Preferences::GetInt(kStepKey, 1); }

int EB_GuideLayer::GetSaveStep(int step) {
  // Resuming goes back to the start of a shot: 2 or 3 gives 1, 5 gives 4, and 6 stays 6.
  return step < kSecondShotStep ? 1 : step < GUIDE_MAX_STEP ? kSecondShotStep : step;
}
bool EB_GuideLayer::IsSaveStep(int step) { return step == kSecondShotStep || step == GUIDE_MAX_STEP; }

void EB_GuideLayer::MarkGuideStep(int step) {
  if (!IsSaveStep(step)) return;
  Preferences::SetInt(kStepKey, step);
  // Merely reaching step 6 counts as completed, since ShowStep marks each step it shows.
  if (step == GUIDE_MAX_STEP) Preferences::SetInt(kCompletedKey, 1);
  Preferences::Save();
}

void EB_GuideLayer::OnCreate() {
  Registered<EB_GuideLayer>() = this;
  _currentStep = GetSaveStep(HistoryStep());
  GetObject().SetActive(false);
  // The order matters: step n is found at index n - 1.
  _steps = {At("1_introduce")->Add<IntroduceStep>(), At("2_touch_ball")->Add<BallTouchStep>(),
            At("3_power")->Add<PowerStep>(),         At("4_stick_move")->Add<StickMoveStep>(),
            At("5_angle")->Add<WheelStep>(),         At("6_ending")->Add<EndStep>()};
  At<Button>("Button_skip")->Clicked.Add(this, [this] { SkipClicked(); });
}

void EB_GuideLayer::Show() {
  GetObject().SetActive(true);
  ShowStep(_currentStep);
}

void EB_GuideLayer::Hide(bool destroy) {
  GetObject().SetActive(false);
  if (!destroy) return;
  GetObject().Destroy();
  // IsShowingGuide goes by this entry, so Hide(false) leaves the controls under the tutorial's
  // rule and only a destroying call frees them.
  Registered<EB_GuideLayer>() = nullptr;
}

void EB_GuideLayer::ShowNextStep() { ShowStep(++_currentStep); }

void EB_GuideLayer::ShowStep(int step) {
  EB_LogicMediator::GetInstance()->ShowByGuideStep(step);
  // Every step is told, so the one before is hidden by the same pass that shows the new one.
  for (int number = 1; const Ref<TeachStep>& each : _steps) each->SetShown(number++ == step);
  MarkGuideStep(step);
}

void EB_GuideLayer::MarkGuideEnd() {
  MarkGuideStep(GUIDE_MAX_STEP);
  // Goes to all steps, since a skip can come in the middle of one that has put something on the
  // table itself.
  for (const Ref<TeachStep>& step : _steps) step->CallBackWhenGuideEnded();
  EB_LogicMediator::GetInstance()->ShowGuideEnd();
  EB_GameScene::Instance().As<EB_GameScene>()->CallBack_GuideEnd();
}

void EB_GuideLayer::SkipClicked() {
  ReportGuide(_currentStep, GuideReport::Skipped);
  MarkGuideEnd();
}

bool EB_GuideLayer::CallBack_Event(const std::string& target, const std::string& event, float value) {
  // The range test comes first to protect the index. A step without its own answer, such as the
  // last, refuses the control.
  return _currentStep <= GUIDE_MAX_STEP && _steps[_currentStep - 1]->CallBack_Event(target, event, value);
}

void EB_GuideLayer::Describe(Type<EB_GuideLayer>& type) {
  type.Base<Component>()
      .Static("IsShowingGuide", IsShowingGuide)
      .Static("IsNeedShowGuide", IsNeedShowGuide)
      .Method("ShowNextStep", &EB_GuideLayer::ShowNextStep)
      .Method("SkipClicked", &EB_GuideLayer::SkipClicked);
}

}  // namespace games::eightball

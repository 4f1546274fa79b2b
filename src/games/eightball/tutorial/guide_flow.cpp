// What eight-ball's controller does for the tutorial.

#include "games/eightball/hud.h"
#include "games/eightball/logic_mediator.h"
#include "games/eightball/tutorial/guide_layer.h"
#include "games/match/flow/views.h"

namespace games::eightball {

// Lets the tutorial run on the real table: while its layer is registered, a control's event is
// decided by the current step, and with no layer it goes ahead.
bool EB_LogicMediator::IsShowingGuide() { return EB_GuideLayer::IsShowingGuide(); }

bool EB_LogicMediator::AllowsControl(const std::string& target, const std::string& event, float power) {
  return !IsShowingGuide() || EB_GuideLayer::Instance()->CallBack_Event(target, event, power);
}

void EB_LogicMediator::ShowByGuideStep(int step) {
  if (step == 3) Cue()->SetAimDir({0, 0, 1}, false, false);
  // Steps 1 and 4 are where an unfinished tutorial can resume, so each lays out the whole table
  // itself. The others go on with what is there, apart from the cue's turn in step 3 above.
  if (step != 1 && step != 4) return;
  View()->ShowGaming3DModel();
  Hud().ShowByGuideStep(step);
  Physics().ShowByGuideStep(step);
  CueBall()->SetShowAimLine(true);
  Cue()->ShowWaitPlayerShoot();
  Cue()->SetAimDir({1, 0, 1}, false, false);
  if (step == 4) m_stickTouchLayer->Set3DStick(Cue());
  m_cameraController->PreShowWaitPlayerShoot(CueBallPosition(), CuePosition());
}

void EB_LogicMediator::ShowGuideEnd() {
  Hud().Hide();
  View()->HideGaming3DModel();
  Physics().ShowGuideEnd();
}

}  // namespace games::eightball

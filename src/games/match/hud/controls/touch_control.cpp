/*
 * Sorts pointer events into the three handlers that a control overrides, and asks the match
 * controller whether a tutorial lets an action through.
 */
#include "games/match/hud/controls/touch_control.h"

#include "games/match/flow/match_controller.h"

namespace games::match {

void TouchControl::OnPointer(PointerEvent& event) {
  if (event.action == PointerAction::Down) EventTrigger_OnPointerDown(event);
  if (event.action == PointerAction::Drag) EventTrigger_OnDrag(event);
  if (event.action == PointerAction::Up) EventTrigger_OnPointerUp(event);
}

void TouchControl::Describe(Type<TouchControl>& type) { type.Base<Component>(); }

bool IsShowingGuide() {
  MatchController* controller = MatchController::Instance();
  return controller && controller->IsShowingGuide();
}

// The instance is used here without a check of its own, since IsShowingGuide is true only when
// there is one.
bool GuideAllows(const std::string& target, const std::string& event, float power) {
  return !IsShowingGuide() || MatchController::Instance()->AllowsControl(target, event, power);
}

}  // namespace games::match

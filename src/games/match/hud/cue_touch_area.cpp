/*
 * Hands each press, drag, release and click on the panel to the handler of the same kind on the
 * cue that Set3DStick stored, and drops them while there is none.
 */
#include "games/match/hud/cue_touch_area.h"

namespace games::match {

void CueTouchArea::OnPointer(PointerEvent& event) {
  if (!m_3dStick) return;
  if (event.action == PointerAction::Down) m_3dStick->EventTrigger_OnPointerDown(event);
  if (event.action == PointerAction::Drag) m_3dStick->EventTrigger_OnDrag(event);
  if (event.action == PointerAction::Up) m_3dStick->EventTrigger_OnPointerUp(event);
  if (event.action == PointerAction::Click) m_3dStick->EventTrigger_OnPointerClick(event);
}

void CueTouchArea::Describe(Type<CueTouchArea>& type) {
  type.Base<Component>().Method("Set3DStick", &CueTouchArea::Set3DStick);
}

}  // namespace games::match

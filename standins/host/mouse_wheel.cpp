#include "standins/host/mouse_wheel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/input/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"
#include "games/match/hud/controls/aim_wheel.h"

namespace standins {
namespace {

using Kind = InputEvent::Kind;

/// A list or a page under the mouse keeps its own use of the wheel.
bool ScrollsItself(Vec2 mouse) {
  for (Ref<SceneObject> object = Canvas::ObjectAt(mouse); object; object = object->Parent()) {
    for (const auto& component : object->ComponentList()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
      if (handler && component->IsEnabled() && handler->Takes(PointerAction::Scroll)) return true;
    }
  }
  return false;
}

}  // namespace

MouseWheelAim::MouseWheelAim() { Engine::On(Phase::Input).Add(this, &MouseWheelAim::Follow); }

void MouseWheelAim::Follow() {
  for (const InputEvent& event : Input::Events()) {
    if (event.kind == Kind::Wheel && event.wheel.y != 0) TurnFineAim(event.position, event.wheel.y);
  }
}

/// By a press, a move and a release on the wheel in the next frame, after which the pointer is back at the mouse. Not
/// while a button is held, since that press belongs to the player.
void MouseWheelAim::TurnFineAim(Vec2 mouse, float notches) {
  const Ref<games::match::AimWheel> wheel = Scenes::FindFirst<games::match::AimWheel>();
  if (!wheel || !wheel->IsEnabled() || Input::IsPointerHeld() || ScrollsItself(mouse)) return;
  const Ref<RectTransform> frame = wheel->GetObject().Get<RectTransform>();
  if (!frame) return;
  const float units = notches * kDegreesPerNotch / games::match::AimWheel::kDegreesPerScreenHeight * Screen::Size().y;
  const Vec2 centre = frame->LocalToScreen(frame->LocalRect().Center());
  const Vec2 moved = frame->LocalToScreen(frame->LocalRect().Center() + Vec2(0, units));
  Input::Push({.kind = Kind::PointerDown, .position = centre});
  Input::Push({.kind = Kind::PointerMove, .position = moved});
  Input::Push({.kind = Kind::PointerUp, .position = moved});
  Input::Push({.kind = Kind::PointerMove, .position = mouse});
}

}  // namespace standins

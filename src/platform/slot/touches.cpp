#include "platform/slot/touches.h"

#include "engine/render/input.h"

namespace platform::slot {

void Slot_Base_ClickClose::OnUpdate() {
  constexpr float kDelaySeconds = 0.2f;
  if (Input::WasPointerReleased()) CallAfter(kDelaySeconds, [this] { CloseThis(); });
}

void Slot_Base_ClickClose::Describe(Type<Slot_Base_ClickClose>& type) {
  type.Base<Component>().Method("CloseThis", &Slot_Base_ClickClose::CloseThis);
}

void Slot_Base_ClickScale::OnPointer(PointerEvent& event) {
  constexpr float kHeldScale = 0.9f;
  const Vec3 scale = GetObject().LocalScale();
  GetObject().SetLocalScale(event.action == PointerAction::Down ? scale * kHeldScale : scale / kHeldScale);
}

}  // namespace platform::slot

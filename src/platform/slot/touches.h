// Two ways in which slot screens answer the pointer.
#pragma once

#include "engine/canvas/input/pointer_event.h"
#include "platform/prelude.h"

namespace platform::slot {

/// Hides its object a moment after any click or touch ends, wherever that is.
class Slot_Base_ClickClose : public Component {
 public:
  void CloseThis() { GetObject().SetActive(false); }

  static void Describe(Type<Slot_Base_ClickClose>& type);

 private:
  void OnUpdate() override;
};

/// Shrinks its object while it is held.
class Slot_Base_ClickScale : public Component, public PointerHandler {
 public:
  Slot_Base_ClickScale() : PointerHandler{PointerAction::Down, PointerAction::Up} {}
  void OnPointer(PointerEvent& event) override;
};

}  // namespace platform::slot

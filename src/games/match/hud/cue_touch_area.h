// The panel over the whole table that hands the pointer to the cue.
#pragma once

#include "games/match/table/cue_view.h"

namespace games::match {

class CueTouchArea : public Component, public PointerHandler {
 public:
  CueTouchArea() : PointerHandler{PointerAction::Down, PointerAction::Drag, PointerAction::Up, PointerAction::Click} {}
  static void Describe(Type<CueTouchArea>& type);

  /// Without a cue the panel does nothing.
  void Set3DStick(Ref<CueView> stick) { m_3dStick = stick; }

 private:
  void OnPointer(PointerEvent& event) override;

  Ref<CueView> m_3dStick;
};

}  // namespace games::match

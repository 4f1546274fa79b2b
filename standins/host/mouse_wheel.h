// A mouse has a wheel, which a phone lacks. On the desktop each notch of it turns the fine-aim wheel of a match, as a
// short drag on that wheel would, so the shot controls themselves keep the phone's touch behaviour.
#pragma once

#include "standins/host/prelude.h"

namespace standins {

class MouseWheelAim : public Object {
 public:
  /// A notch turns the cue this far, times the aim sensitivity of the settings, as the wheel's own drags are.
  static constexpr float kDegreesPerNotch = 0.1f;

  /// Needs the engine to be running.
  MouseWheelAim();

 private:
  void Follow();
  void TurnFineAim(Vec2 mouse, float notches);
};

}  // namespace standins

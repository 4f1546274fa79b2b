// A mouse points to the pixel, a finger to the millimetre. A match sets the drag threshold for a finger when it opens;
// on the desktop a press of the mouse becomes a drag after a couple of pixels all the same, since each pixel of a drag
// on the table turns the cue.
#pragma once

#include "standins/host/prelude.h"

namespace standins {

class MouseDragThreshold : public Object {
 public:
  /// Screen pixels that a press of the mouse may wander before it is a drag.
  static constexpr float kPixels = 2;

  /// Needs the engine to be running. Holds from the next frame on, whatever a scene sets meanwhile.
  MouseDragThreshold();
};

}  // namespace standins

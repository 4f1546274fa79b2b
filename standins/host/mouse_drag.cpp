#include "standins/host/mouse_drag.h"

#include "engine/canvas/input/pointer_router.h"
#include "engine/render/input.h"

namespace standins {

// Before the frame's events are routed, so that a scene that set its own threshold in the frame before is overruled.
MouseDragThreshold::MouseDragThreshold() {
  Input::Gathering().Add(this, [] { Service<PointerRouter>().dragThreshold = kPixels; });
}

}  // namespace standins

// How the device is set up when scripted content starts.
#pragma once

#include "platform/prelude.h"

namespace platform {

/// An upright screen is turned to the side on which the device is held, and is freed to rotate a moment later.
void ApplyGameSettings(Component& starter);

}  // namespace platform

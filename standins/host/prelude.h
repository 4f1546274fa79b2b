// What every file of the desktop host takes for granted.
#pragma once

#include "engine/scene/scene.h"

namespace standins {
using namespace engine;
}

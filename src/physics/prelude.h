// What every file of the shot engine takes for granted.
#pragma once

#include "engine/scene/scene.h"

namespace physics {
using namespace engine;
}

// What every file of the framework takes for granted.
#pragma once

#include "engine/scene/scene.h"

namespace framework {
using namespace engine;
}

// What every file of the network layer takes for granted.
#pragma once

#include "engine/scene/scene.h"

namespace net {
using namespace engine;
}

// What every file of this folder starts from.
#pragma once

#include "engine/scene/scene.h"

namespace framework {}
namespace net {}

namespace games {
using namespace engine;
using namespace net;
using namespace framework;
}  // namespace games

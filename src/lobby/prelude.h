// What every file of this folder starts from.
#pragma once

#include "engine/scene/scene.h"

namespace framework {}
namespace net {}
namespace games::shared {}

namespace lobby {
using namespace engine;
using namespace net;
using namespace framework;
using namespace games::shared;
}  // namespace lobby

// What every file of this folder starts from.
#pragma once

#include "engine/scene/scene.h"

namespace launcher {
using namespace engine;
}

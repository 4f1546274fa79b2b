// What every file of this folder starts from.
#pragma once

#include "engine/scene/scene.h"

namespace tools {
using namespace engine;
}

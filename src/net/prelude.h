// What every file of the network layer takes for granted.
#pragma once

#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/service.h"

namespace net {
using namespace engine;
}

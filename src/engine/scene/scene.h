// All that a component's author usually needs.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

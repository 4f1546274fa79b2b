// The way from a scene to the login server.
#pragma once

#include "framework/scene/scene_init_info.h"

namespace framework {

/// At the addresses in the active scene's parameters, with the envelope that the server demands.
DispatcherInfo LoginServerTransport();

}  // namespace framework

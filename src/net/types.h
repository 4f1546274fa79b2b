// The network layer's entries in the type registry.
#pragma once

namespace net {

void RegisterNetTypes();

}  // namespace net

// Plugs the higher folders into the interfaces that the lower ones declare.
#pragma once

namespace module {

/// Once for each engine, before its first scene.
void ConnectServices();

}  // namespace module

// Gives the network layer what its requests say about the player, the device and the app.
#pragma once

namespace framework {

/// Once for each engine, before the first request.
void InstallClientContext();

}  // namespace framework

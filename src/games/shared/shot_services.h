// Gives the shot engines their impact sounds and their trace lines.
#pragma once

namespace games::shared {

/// Once for each engine.
void ConnectShotServices();

}  // namespace games::shared

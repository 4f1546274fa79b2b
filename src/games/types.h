// Registers this folder's types.
#pragma once

namespace games {

void RegisterGameTypes();

}  // namespace games

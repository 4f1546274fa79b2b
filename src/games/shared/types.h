// Registers this folder's types.
#pragma once

namespace games::shared {

void RegisterSharedTypes();

}  // namespace games::shared

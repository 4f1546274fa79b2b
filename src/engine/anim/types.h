// Registers this folder's types and asset kinds.
#pragma once

namespace engine {

void RegisterAnimTypes();

}  // namespace engine

// Registers this folder's types.
#pragma once

namespace lua {

void RegisterLuaTypes();

}  // namespace lua

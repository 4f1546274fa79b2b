#include "packer/scripts.h"

#include <lua.hpp>

#include "engine/core/text/format.h"

namespace packer {

void CheckLua(std::string_view script) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
  if (!state) throw Error("Lua could not start");
  // With the chunk name "=", Lua's message is ":LINE: what is wrong".
  if (luaL_loadbufferx(state.get(), script.data(), script.size(), "=", "t") == LUA_OK) return;
  std::string message = lua_tostring(state.get(), -1);
  if (const size_t colon = message.find(':', 1); message.starts_with(':') && colon != message.npos) {
    message = fmt::format("line {}:{}", message.substr(1, colon - 1), message.substr(colon + 1));
  }
  throw FormatError("{}", message);
}

void ConvertScript(Conversion& conversion) {
  Bytes script = conversion.Read();
  CheckLua(AsText(script));
  conversion.Emit("text", std::move(script));
}

void ConvertText(Conversion& conversion) {
  if (conversion.Name().ends_with(".lua")) return ConvertScript(conversion);
  conversion.Emit("text", conversion.Read());
}

}  // namespace packer

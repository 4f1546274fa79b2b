#include "packer/scripts.h"

#include <algorithm>
#include <lua.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/text/format.h"

namespace packer {
namespace {

/// Every text of a bundle with this label is loaded as a class script.
constexpr char kScriptsLabel[] = "Lua";

}  // namespace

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

bool InScriptsLabel(Conversion& conversion) {
  for (Path folder = conversion.Folder(); !folder.empty(); folder = folder.parent_path()) {
    const Path manifest = folder / "bundle.json";
    if (!conversion.Exists(manifest)) continue;
    // The manifest's own mistakes are reported by the packing of its bundle.
    const auto fields = nlohmann::json::parse(AsText(conversion.Read(manifest)), nullptr, false, true);
    const auto labels = fields.is_object() ? fields.find("labels") : fields.end();
    if (labels == fields.end() || !labels->is_array()) return false;
    return std::ranges::find(*labels, nlohmann::json(kScriptsLabel)) != labels->end();
  }
  return false;
}

void ConvertText(Conversion& conversion) {
  if (conversion.Name().ends_with(".lua") || InScriptsLabel(conversion)) return ConvertScript(conversion);
  conversion.Emit("text", conversion.Read());
}

}  // namespace packer

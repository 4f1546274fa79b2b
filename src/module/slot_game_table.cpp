/*
 * Finds the scene of a slot game by running the scripts' own table in a fresh Lua state.
 * FindSlotGameScene first redirects bundles to their packaged copies, then adds a module searcher
 * around the given loader, requires the table and queries it. The loaders differ only in where
 * they look for a module's source.
 */
#include "module/slot_game_table.h"

#include "engine/assets/catalogs.h"
#include "engine/io/folders.h"
#include "lua/bridge/lua_state.h"

namespace module {
namespace {

using namespace engine;

// The searcher goes to the end of the list, so Lua's own are tried first. A nil source lets
// `require` report the module as not found, and "t" admits only text, no precompiled chunks.
constexpr char kAddLoader[] = R"(
return function(sourceOf)
  table.insert(package.searchers, function(name)
    local source = sourceOf(name)
    return source and assert(load(source, "=" .. name, "t"))
  end)
end)";

// The id is compared again, so a config of another game counts as unknown and gives nil. A known
// game without a scene name gives "".
constexpr char kGetScene[] = R"(
return function(gameId)
  local config = SlotGameConfig:GetConfig(gameId)
  if config and config.GameID == gameId then return config.SceneName or "" end
end)";

std::optional<std::string> TextOf(const std::shared_ptr<TextAsset>& asset) {
  return asset ? std::optional(asset->text) : std::nullopt;
}

void ReadBundlesFromPackage(const std::string& contentAddress) {
  // The slash at the end of `remote` keeps a sibling out: with the content address "R",
  // "R/a/b.bundle" becomes "/Bundles/a/b.bundle" beneath the packaged address, while "R2/b.bundle"
  // stays as it is.
  Catalogs::SetRewrite([remote = contentAddress + "/"](const std::string& address, bool isBundle) {
    if (!isBundle || !address.ends_with(".bundle") || !address.starts_with(remote)) return address;
    const std::string packaged = Folders::PackagedAddress() + "/Bundles/" + address.substr(remote.size());
    Log::Error("{} -> {}", address, packaged);
    return packaged;
  });
}

// Each chunk returns a function; running the chunk yields it, and it is then called with the one
// argument.
Value CallChunk(lua::LuaState& state, const char* chunk, const Value& argument) {
  return FromValue<Callback>(state.Run(chunk, "slot game table"))->Call({&argument, 1});
}

}  // namespace

std::optional<std::string> LoadScriptFromCatalog(const std::string& name) {
  return TextOf(Catalogs::LoadNow<TextAsset>(name));
}

std::optional<std::string> LoadScriptFromDataFolder(const std::string& name) {
  const Path folder = Folders::Packaged() / "Game_Logic/Slots/ResourceAsset/Lua/Config";
  const Path file = JoinInside(folder, name + ".lua.txt");
  return FileExists(file) ? std::optional(ReadTextFile(file)) : std::nullopt;
}

std::optional<std::string> LoadScriptFromBundle(const std::string& name) {
  return TextOf(Assets::Find<TextAsset>("lua/" + name));
}

std::optional<std::string> FindSlotGameScene(int gameId, const std::string& contentAddress,
                                             const ScriptLoader& loader) {
  const auto state = lua::LuaState::Open();
  // Must precede the `require` below, because the default loader fetches the table through the
  // catalogs.
  ReadBundlesFromPackage(contentAddress);
  CallChunk(*state, kAddLoader, ToValue(loader));
  state->Run("require('LuaSingle/SlotGameConfig.lua')", "chunk");
  return FromValue<std::optional<std::string>>(CallChunk(*state, kGetScene, gameId));
}

}  // namespace module

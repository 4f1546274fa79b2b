// The scripts' table of slot games, which the start from the built-in game table asks about a game that it does not
// know.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace module {

/// Gives a script module's source, or nothing when there is no such module.
using ScriptLoader = std::function<std::optional<std::string>(const std::string& name)>;

/// By address, and so from a verified bundle. The start uses only this one.
std::optional<std::string> LoadScriptFromCatalog(const std::string& name);
/// These two read what ships with the app: a loose file among the slot games' settings, and the bundle "lua".
std::optional<std::string> LoadScriptFromDataFolder(const std::string& name);
std::optional<std::string> LoadScriptFromBundle(const std::string& name);

/// Runs the table in a Lua state of its own. Bundles beneath `contentAddress` are read from their packaged copies from
/// then on. Throws LuaError.
std::optional<std::string> FindSlotGameScene(int gameId, const std::string& contentAddress,
                                             const ScriptLoader& loader = LoadScriptFromCatalog);

}  // namespace module

// The two XML tables that say what starting a game means. Both readers stop at the game's first entry, and throw
// FormatError for whatever is malformed up to there.
#pragma once

#include "framework/state/globe_data.h"

namespace framework {

inline constexpr char kBaseConfigAddress[] = "Games_Resource/Config/base_config.xml";

/// The game's labels and scene, from "base_config.xml".
std::optional<ResourceConfig> ReadBaseConfig(std::string_view xml, int gameId);

/// One of the two is set.
struct BuiltInGame {
  std::string className;  ///< Of the controller that runs the game in the first scene.
  std::string sceneName;  ///< Of a game that has a scene of its own.
};

/// From the built-in "GameConfig".
std::optional<BuiltInGame> ReadGameConfig(std::string_view xml, int gameId);

}  // namespace framework

// What the start-up needs of the folders above this one. The module plugs it in; whatever it leaves empty is skipped.
#pragma once

#include "framework/prelude.h"

namespace framework {

enum class ConsoleUse { None, FileOnly, OnScreen };

struct StartServices {
  static StartServices& Get() { return Service<StartServices>(); }

  /// Puts the test console on the object, or takes it off.
  std::function<void(SceneObject& object, ConsoleUse use)> setConsole;
  /// The scene that the scripts' table of slot games names for a game.
  std::function<std::optional<std::string>(int gameId)> findSlotGameScene;
  /// What the game scenes load by address, outside their labels, as they open. A start through the content catalog
  /// fetches and checks them with the labels, so that no scene meets a bundle of the new catalog that cannot be had.
  std::vector<std::string> addressesOutsideLabels;
};

}  // namespace framework

// The three billiards scenes, and the change from one to another.
#pragma once

#include "games/prelude.h"

namespace games::shared {

struct SceneConstants {
  static constexpr const char* LobbyScene = "BLD_Scene_Lobby";
  static constexpr const char* EightBallScene = "BLD_Scene_8Ball";
  static constexpr const char* SnookerScene = "BLD_Scene_Snooker";

  /// Whether a built-in scene has that name, or one in the content catalog that address.
  static bool CanLoad(const std::string& sceneName);
  /// Waits a frame and then so many seconds, and loads the scene.
  static Routine AsyncChangeScene(std::string sceneName, float waitDurationSeconds);
};

}  // namespace games::shared

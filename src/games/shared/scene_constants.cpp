/*
 * Looks a scene up among the built-in templates first and in the content catalog after that; a
 * load that fails is only logged.
 */
#include "games/shared/scene_constants.h"

#include "engine/assets/catalogs.h"

namespace games::shared {

bool SceneConstants::CanLoad(const std::string& sceneName) {
  return Assets::BuiltIn<Template>(sceneName) || !Catalogs::Locate(sceneName, typeid(Template)).empty();
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
Routine SceneConstants::AsyncChangeScene(std::string sceneName, float waitDurationSeconds) {
  co_await NextFrame();
  co_await Seconds(waitDurationSeconds);
  std::shared_ptr<Operation> load;
  if (const auto scene = Assets::BuiltIn<Template>(sceneName)) {
    load = Scenes::Load(scene);
  } else {
    load = Catalogs::LoadScene(sceneName);
  }
  co_await load;
  if (load->Failed()) Log::Error("The scene {} could not be loaded: {}", sceneName, load->ErrorText());
}

}  // namespace games::shared

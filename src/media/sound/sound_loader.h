// Loads audio controllers, which are templates with a SoundBank, from content packages.
#pragma once

#include <set>

#include "media/prelude.h"

namespace media {

class SoundLoader : public Component {
 public:
  /// True only when this call loaded a new controller, which becomes a child of this object; `onLoaded` is then called
  /// before anything else runs. A request for one that is loaded or loading does not wait.
  Task<bool> LoadAudioPrefabAsync(const std::string& dlcName, const std::string& controllerName,
                                  std::function<void()> onLoaded = nullptr) {
    return Load(this, dlcName, controllerName, std::move(onLoaded));
  }
  bool IsLoadingAsset() const { return !mLoadingTask.empty(); }

  static void Describe(Type<SoundLoader>& type);

 private:
  /// Outlives the loader, to destroy what arrives too late.
  static Task<bool> Load(Ref<SoundLoader> loader, std::string dlcName, std::string controllerName,
                         std::function<void()> onLoaded);

  // Both by the package's name followed by the controller's.
  std::map<std::string, Ref<SceneObject>> mAudioObjs;
  std::set<std::string> mLoadingTask;
};

}  // namespace media

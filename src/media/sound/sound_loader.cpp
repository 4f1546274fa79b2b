/*
 * Loads audio controllers asynchronously and tracks each by its key, in mLoadingTask while it is
 * on its way and in mAudioObjs once it has arrived.
 */
#include "media/sound/sound_loader.h"

#include "content/packages/file_system.h"

namespace media {

// The strings are taken by value, as the coroutine can outlive the caller's own.
Task<bool> SoundLoader::Load(Ref<SoundLoader> loader, std::string dlcName, std::string controllerName,
                             std::function<void()> onLoaded) {
  if (dlcName.empty() || controllerName.empty()) {
    Log::Error("空声音资源参数 dlc:{}:controller:{}", dlcName, controllerName);
    co_return false;
  }
  const std::string key = dlcName + controllerName;
  if (loader->mAudioObjs.contains(key) || loader->mLoadingTask.contains(key)) co_return false;
  const auto package = content::FileSystem::Get().GetDLC(dlcName);
  if (!package) {
    Log::Error("dlc未加载，无法载入声音:{}", dlcName);
    co_return false;
  }

  loader->mLoadingTask.insert(key);
  const Task<Ref<SceneObject>> load = package->LoadInstanceAsync(controllerName, &loader->GetObject());
  // Only waits. The key is erased before Get takes the result, so a failed load doesn't block a
  // later try.
  co_await load.State();
  if (loader) loader->mLoadingTask.erase(key);

  const Ref<SceneObject> controller = load.Get();
  if (!loader) {
    if (controller) controller->DestroyNow();
    co_return false;
  }
  if (!controller) co_return false;
  loader->mAudioObjs[key] = controller;
  // The key has left mLoadingTask by now, so the callback sees IsLoadingAsset as false unless
  // another load is running.
  if (onLoaded) onLoaded();
  co_return true;
}

void SoundLoader::Describe(Type<SoundLoader>& type) {
  type.Base<Component>()
      .Method("LoadAudioPrefabAsync", &SoundLoader::LoadAudioPrefabAsync, {nullptr})
      .Method("IsLoadingAsset", &SoundLoader::IsLoadingAsset);
}

}  // namespace media

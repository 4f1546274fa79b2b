// What is waited for while a package loads an asset, its catalog, its scripts or a scene. Each starts when it is made.
#pragma once

#include "content/packages/async_operation.h"
#include "content/packages/res_cache.h"

namespace content {

class DownloadableContent;

/// A script gives a class as its name. Without one, or for one that is unknown, this gives Object.
const std::type_info& AssetClassNamed(std::string_view name);

/// Without a package's name it loads from the default package.
class AsyncLoadOperation : public TaskOperation<Asset> {
 public:
  /// `type` only chooses whether a picture comes as a Sprite or a Texture.
  AsyncLoadOperation(const std::string& key, const std::type_info& type, const std::string& dlcName = {});
  AsyncLoadOperation(const std::string& key, const std::string& type, const std::string& dlcName)
      : AsyncLoadOperation(key, AssetClassNamed(type), dlcName) {}

  Asset assetObject() const { return Result(); }

  static void Describe(Type<AsyncLoadOperation>& type);
};

/// Loads a template and builds it at the top of the scene.
class AsyncInstantiateOperation : public TaskOperation<Ref<SceneObject>> {
 public:
  explicit AsyncInstantiateOperation(const std::string& key, const std::string& dlcName = {});

  Ref<SceneObject> instance() const { return Result(); }

  static void Describe(Type<AsyncInstantiateOperation>& type);
};

class InitDownloadableContentOperation : public AsyncOperationWrap {
 public:
  explicit InitDownloadableContentOperation(DownloadableContent& package);

  Ref<DownloadableContent> mDLC;

  static void Describe(Type<InitDownloadableContentOperation>& type);
};

class SetUpLuaOperation : public AsyncOperationWrap {
 public:
  explicit SetUpLuaOperation(DownloadableContent& package);

  Ref<DownloadableContent> mDLC;

  static void Describe(Type<SetUpLuaOperation>& type);
};

class LoadSceneOperation : public AsyncOperationWrap {
 public:
  using AsyncOperationWrap::AsyncOperationWrap;

  /// For a kind of load that holds its scene back. Ours activate it at once.
  virtual void ActivateAsync() {}
  virtual void ActiveScene() {}

  static void Describe(Type<LoadSceneOperation>& type);
};

}  // namespace content

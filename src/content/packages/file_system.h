// The registry of content packages, and the front to the default one.
#pragma once

#include "content/packages/downloadable_content.h"

namespace content {

/// Until a package is registered, whatever goes to the default package throws.
class FileSystem : public Object {
 public:
  using Package = std::shared_ptr<DownloadableContent>;

  /// An AAFileSystem, made on first use; the delivery defines it.
  static FileSystem& Get();
  /// The packaged folder as an address inside the installed app.
  static std::string GetStreamingPath();
  static std::string ReplaceBackSlash(std::string_view path);
  /// A rooted name stands for itself.
  static std::string GetPath(std::string_view dir, std::string_view name) { return Path(dir) / name; }

  /// Drops every package, registers "Default" and the attached ones anew, and starts the content system.
  Task<> Init();
  void InitAttachDLCs();
  /// Each loads its packages' catalogs and then their scripts.
  Task<> SetUpDefaultDLCEnv();
  Task<> SetUpAttachDLCEnv();

  /// Null, with an error logged, for a name that is blank, taken or unusable. The first becomes the default.
  Package AddDLC(const std::string& name);
  /// Null when there is none.
  Package GetDLC(std::string_view name) const;
  Package GetDefaultDLC() const { return mDefaultDLC; }
  void UnloadAll();

  // Those of the default package

  template <class T>
  std::shared_ptr<T> GetAsset(const std::string& key) {
    return Default()->GetAsset<T>(key);
  }
  template <class T>
  std::shared_ptr<T> GetAsset(std::string_view bundleName, std::string_view key) {
    return GetAsset<T>(GetPath(bundleName, key));
  }
  template <class T>
  Task<std::shared_ptr<T>> GetAssetAsync(const std::string& key) {
    return Default()->GetAssetAsync<T>(key);
  }
  template <class T>
  Task<std::shared_ptr<T>> GetAssetAsync(std::string_view dirName, std::string_view assetName) {
    return GetAssetAsync<T>(GetPath(dirName, assetName));
  }
  template <class T>
  Task<std::vector<std::shared_ptr<T>>> GetAllAssetAt(const std::string& dirName) {
    return Default()->GetAllAssetAt<T>(dirName);
  }
  Asset GetObjectAsset(const std::string& key, const std::type_info& type) {
    return Default()->GetObjectAsset(key, type);
  }
  std::shared_ptr<AsyncLoadOperation> LoadObjectAssetAsync(const std::string& key, const std::type_info& type) {
    return std::make_shared<AsyncLoadOperation>(key, type);
  }

  Ref<SceneObject> Instantiate(const std::string& key, const Object& t, Ref<SceneObject> parent = nullptr) {
    return Default()->Instantiate(key, t, parent);
  }
  Task<Ref<SceneObject>> LoadInstanceAsync(const std::string& key, Ref<SceneObject> parent = nullptr) {
    return Default()->LoadInstanceAsync(key, parent);
  }
  Ref<SceneObject> LoadGameObjectInstance(const std::string& key, Ref<SceneObject> parent = nullptr);
  template <class T>
  Ref<T> LoadInstanceComponent(const std::string& key, Ref<SceneObject> parent = nullptr) {
    const Ref<SceneObject> instance = LoadGameObjectInstance(key, parent);
    return instance ? instance->Get<T>() : nullptr;
  }
  std::shared_ptr<LoadSceneOperation> LoadSceneAsync(const std::string& dirName, const std::string& sceneName) {
    return Default()->CoLoadScene(dirName, sceneName);
  }

  Routine CheckUpdate() { return Default()->CheckUpdate(); }
  int64_t GetDownloadSize() const { return Default()->GetDownloadSize(); }
  Routine CheckForceUpdate() { return Default()->CheckForceUpdate(); }
  bool IsForceUpdate() const { return Default()->IsForceUpdate(); }
  Routine UpdateAsset(UpdateProgress onPercentChange) { return Default()->UpdateAsset(std::move(onPercentChange)); }

  // For a kind of registry to fill in

  virtual void SetRootPath(const std::string& /*path*/) { throw Error("setRootPath not implement"); }
  virtual std::string GetRootPath() const { throw Error("getRootPath not implement"); }
  /// Whether the bundle ships with the app.
  virtual bool AssetExist(const std::string& /*path*/) const { return false; }
  /// A record of downloaded bundles. Ours needs none, since the engine's cache knows them by digest.
  virtual bool AssetCached(const std::string& /*path*/) const { return false; }
  virtual void AddCacheFile(const std::string& /*path*/) {}
  virtual void SaveCache() {}

  static void Describe(Type<FileSystem>& type);

 protected:
  virtual Task<> InitAsset() { co_await NextFrame(); }
  virtual Package CreateDLC(const std::string& /*name*/) { throw Error("must implement CreateDLC"); }

 private:
  Package Default() const;

  std::vector<Package> mDLCs;  ///< In the order of registration.
  Package mDefaultDLC;
  std::vector<Package> mAttachDLCs;  ///< Null where a name could not be added.
};

}  // namespace content

// A content package: a named set of assets, class scripts and scenes that is updated on its own.
#pragma once

#include "content/packages/package_operations.h"
#include "engine/assets/assets.h"
#include "engine/io/files.h"

namespace content {

class AssetRefTracer;

/// Gets the share that is downloaded; then 1 for success or -1 for failure.
using UpdateProgress = std::function<void(float)>;

/// A package's scripts did not load, and the content before its last update is back for the next set-up.
class ContentPutBack : public Error {
 public:
  using Error::Error;
};

/// Owned by shared_ptr. This base holds nothing; AADownloadableContent is the kind that does.
class DownloadableContent : public Object {
 public:
  static constexpr char sDefaultDLCName[] = "Default";

  /// Where the packages keep their catalogs.
  static Path GetDLCDir();

  const std::string& GetName() const { return mName; }
  bool IsDefault() const { return mName == sDefaultDLCName; }
  /// An attached package's content lies in the main catalog.
  bool IsAttach() const;

  // Setting up

  bool HasInitiated() const { return mHasInitiated; }
  /// Loads its catalog. After a failure it can be tried again.
  Task<bool> SetUpEnv();
  /// Loads every text with the label "Lua" as a class script. Fails with the first one's error that does not load;
  /// when an update brought that script, with ContentPutBack, once the content before the update is back.
  Task<> SetUpLua();
  auto CoSetUpEnv() { return std::make_shared<InitDownloadableContentOperation>(*this); }
  auto CoSetUpLua() { return std::make_shared<SetUpLuaOperation>(*this); }
  /// Releases everything, and lets both steps run again.
  void ClearUp();

  // Assets. Each load gives nothing when there is no such T, or it cannot be had.

  template <class T>
  std::shared_ptr<T> GetAsset(const std::string& key) {
    return std::dynamic_pointer_cast<T>(LoadAsset(key, typeid(T)));
  }
  template <class T>
  Task<std::shared_ptr<T>> GetAssetAsync(std::string key) {
    co_return std::dynamic_pointer_cast<T>(co_await LoadAssetAsync(key, typeid(T)));
  }
  /// All that have the label.
  template <class T>
  Task<std::vector<std::shared_ptr<T>>> GetAllAssetAt(std::string dirName) {
    std::vector<std::shared_ptr<T>> all;
    for (const Asset& asset : co_await LoadAllAt(dirName, typeid(T))) {
      if (auto typed = std::dynamic_pointer_cast<T>(asset)) all.push_back(std::move(typed));
    }
    co_return all;
  }
  /// Logs an asset that is not of exactly that class.
  Asset GetObjectAsset(const std::string& key, const std::type_info& type);
  std::shared_ptr<AsyncLoadOperation> CoLoadAsset(const std::string& key, const std::type_info& type);

  /// The same for a class that is known only at run time.
  virtual Asset LoadAsset(const std::string& key, const std::type_info& type);
  virtual Task<Asset> LoadAssetAsync(std::string key, const std::type_info& type);
  virtual Task<AssetList> LoadAllAt(std::string dirName, const std::type_info& type);
  /// What a script's request for `type` is loaded as: the class matters only for a picture.
  static const std::type_info& LoadedAs(const std::type_info& type);

  /// Releases what no instance refers to.
  virtual void UnloadAll() {}
  virtual void ReleaseAll() {}

  // Instances

  /// Builds a template, or copies a scene object or a component's object. The key counts as used while that lives.
  Ref<SceneObject> Instantiate(const std::string& key, const Object& t, Ref<SceneObject> parent = nullptr);
  /// The same, but for a component it gives the copy's.
  Ref<Object> InstantiateObject(const std::string& key, const Object& t, Ref<SceneObject> parent = nullptr);
  /// Gives nothing, too, when the parent is destroyed meanwhile.
  Task<Ref<SceneObject>> LoadInstanceAsync(std::string key, Ref<SceneObject> parent = nullptr);
  virtual void CreateObjectRef(const AssetRefTracer&) {}
  virtual void ReleaseObjectRef(const AssetRefTracer&) {}

  virtual std::shared_ptr<LoadSceneOperation> CoLoadScene(const std::string& dirName, const std::string& sceneName);
  auto LoadSceneAsync(const std::string& dirName, const std::string& sceneName) {
    return CoLoadScene(dirName, sceneName);
  }

  // Updates

  /// Works out what GetDownloadSize gives: bytes, or -1 when that is not known.
  virtual Routine CheckUpdate();
  virtual int64_t GetDownloadSize() const { return 0; }
  /// Works out what IsForceUpdate gives.
  virtual Routine CheckForceUpdate();
  virtual bool IsForceUpdate() const { return false; }
  virtual Routine UpdateAsset(UpdateProgress onPercentChange);

  static void Describe(Type<DownloadableContent>& type);

 protected:
  explicit DownloadableContent(std::string name);

  virtual Ref<SceneObject> InstantiateImpl(const Object& t, Ref<SceneObject> parent);
  virtual Task<bool> OnSetUpEnv() { co_return true; }
  /// Goes back to the content before the last update, for later set-ups. False when there is none to go back to.
  virtual bool PutBackLastWhole() { return false; }

 private:
  std::string mName;
  bool mHasInitiated = false;
  bool mLuaLoaded = false;
};

}  // namespace content

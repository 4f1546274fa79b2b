// The package whose content lies in the engine's catalogs and bundles.
#pragma once

#include "content/delivery/aa_catalog_util.h"
#include "engine/assets/loads.h"

namespace content {

/// Loads the scene "dir/sceneName" in place of the one that is showing.
class AALoadSceneAsyncOperation : public LoadSceneOperation {
 public:
  AALoadSceneAsyncOperation(const std::string& dir, const std::string& sceneName)
      : LoadSceneOperation(LoadScene(dir, sceneName)) {}

  static void Describe(Type<AALoadSceneAsyncOperation>& type);

 private:
  static Task<bool> LoadScene(std::string dir, std::string sceneName);
};

class AADownloadableContent : public DownloadableContent {
 public:
  /// The name becomes part of a file's name, so it must not lead into another folder.
  static bool IsUsableName(std::string_view name);
  /// Throws for a name that is not usable.
  explicit AADownloadableContent(const std::string& catalogName);

  /// A key's address: "Slot-Lua" for "Lua" in the package "Slot", and the key itself in "Default".
  std::string TransformKey(std::string_view key) const;

  /// Requests for one key share one load, and its result until that is released.
  Asset LoadAsset(const std::string& key, const std::type_info& type) override;
  Task<Asset> LoadAssetAsync(std::string key, const std::type_info& type) override;
  Task<AssetList> LoadAllAt(std::string dirName, const std::type_info& type) override;
  void UnloadAll() override;
  void ReleaseAll() override;
  void CreateObjectRef(const AssetRefTracer& tracer) override;
  void ReleaseObjectRef(const AssetRefTracer& tracer) override;
  std::shared_ptr<LoadSceneOperation> CoLoadScene(const std::string& dirName, const std::string& sceneName) override;

  Routine CheckUpdate() override { return mCatalogUtil->CheckUpdateInfo(); }
  int64_t GetDownloadSize() const override { return mCatalogUtil->GetDownloadSize(); }
  Routine CheckForceUpdate() override { return mCatalogUtil->CheckForceUpdate(); }
  bool IsForceUpdate() const override { return mCatalogUtil->IsForceUpdate(); }
  Routine UpdateAsset(UpdateProgress onPercentChange) override;

  ResCache& Cache() { return mCache; }
  AACatalogUtil& CatalogUtil() const { return *mCatalogUtil; }

  static void Describe(Type<AADownloadableContent>& type);

 private:
  Task<bool> OnSetUpEnv() override { return mCatalogUtil->InitCatalogAsync(); }
  bool PutBackLastWhole() override { return mCatalogUtil->PutBackLastWhole(); }

  std::shared_ptr<AssetLoad> LoadUnder(const std::string& key);
  /// Waits for the load that the cache has under `key`, or else for a new one. Gives nothing when that fails.
  Task<AssetList> Share(std::string key, std::function<std::shared_ptr<AssetLoad>()> start);
  Routine UpdateAssetImpl(UpdateProgress report);
  Routine DownloadBundles(std::vector<std::string> keys, UpdateProgress report);

  std::string mPrefix;
  ConcurrentResCache mCache;
  std::shared_ptr<AACatalogUtil> mCatalogUtil;
};

}  // namespace content

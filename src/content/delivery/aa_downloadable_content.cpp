/*
 * Loads a package's assets and scenes through the engine's catalogs and runs its updates. Requests
 * go through a cache that holds both finished assets and running loads, so that callers asking for
 * the same key share one load. An update has the catalog utility fetch the new catalog, downloads
 * the bundles it lists, settles the catalog by the outcome and reports progress to a callback.
 */
#include "content/delivery/aa_downloadable_content.h"

#include "content/packages/asset_ref_tracer.h"
#include "content/packages/file_system.h"
#include "engine/assets/catalogs.h"

namespace content {
namespace {

// Final values of the progress callback, which otherwise gets a share from 0 up to kNearlyDone.
constexpr float kUpdated = 1, kUpdateFailed = -1;
/// The most that is reported before the bundles have been verified, since 1 means success.
constexpr float kNearlyDone = 0.999f;

// Gives a load that is already resolved, for assets that were loaded without waiting.
LoadHandle FinishedLoad() {
  const Promise<> load;
  load.Resolve();
  return load.GetTask().State();
}

}  // namespace

// The strings are taken by value because the coroutine outlives the call that starts it. A failure
// is logged and becomes false.
Task<bool> AALoadSceneAsyncOperation::LoadScene(std::string dir, std::string sceneName) {
  const std::string path = FileSystem::ReplaceBackSlash(FileSystem::GetPath(dir, sceneName));
  const auto load = Catalogs::LoadScene(path);
  co_await load;
  if (load->Failed()) {
    Log::Error("LoadSceneError :{} path: {}", load->ErrorText(), path);
  } else {
    Log::Info("LoadSceneSucceed path: {}", path);
  }
  co_return load->Succeeded();
}

void AALoadSceneAsyncOperation::Describe(Type<AALoadSceneAsyncOperation>& type) {
  type.Base<LoadSceneOperation>().Constructor<std::string, std::string>();
}

// A name must be a single path component, as it also becomes part of folders and addresses: "pets"
// passes, "pets/cats" does not.
bool AADownloadableContent::IsUsableName(std::string_view name) {
  return IsSafeRelativePath(name) && name.find_first_of("/\\") == name.npos;
}

AADownloadableContent::AADownloadableContent(const std::string& catalogName)
    : DownloadableContent(catalogName),
      mPrefix(IsDefault() ? "" : catalogName),
      mCatalogUtil(std::make_shared<AACatalogUtil>(mPrefix, GetDLCDir(), *this)) {
  if (!IsUsableName(catalogName)) throw Error("A package cannot be named \"{}\"", catalogName);
}

std::string AADownloadableContent::TransformKey(std::string_view key) const {
  const std::string address = FileSystem::ReplaceBackSlash(key);
  // In package "pets" the key "cat" becomes "pets-cat"; in the default package it stays "cat". An
  // empty key stays empty and does not turn into a bare "pets-".
  return mPrefix.empty() || key.empty() ? address : mPrefix + "-" + address;
}

Asset AADownloadableContent::LoadAsset(const std::string& key, const std::type_info& type) {
  Asset asset;
  // The cache is keyed by the caller's key, not the transformed address; reference counting has to
  // use the same form.
  if (mCache.Get(key, asset)) return asset;
  asset = Catalogs::LoadNow(TransformKey(key), type);
  if (asset) {
    // The cache gets an operation under the key before the asset, just as Share does for a load
    // that takes time.
    mCache.AddOperation(key, FinishedLoad());
    mCache.Add(key, asset);
  }
  return asset;
}

Task<Asset> AADownloadableContent::LoadAssetAsync(std::string key, const std::type_info& type) {
  if (Asset cached; mCache.Get(key, cached)) co_return cached;
  const AssetList loaded = co_await Share(key, [&] { return Catalogs::Load(TransformKey(key), type); });
  // A load without results gives null and caches no asset.
  if (loaded.empty()) co_return nullptr;
  mCache.Add(key, loaded.front());
  co_return loaded.front();
}

Task<AssetList> AADownloadableContent::LoadAllAt(std::string dirName, const std::type_info& type) {
  const std::string label = TransformKey(dirName);
  // Apart from the single assets' keys, and from the same label's assets of another class.
  const std::string key = fmt::format("{}/*.{}", label, type.name());
  AssetList all;
  // A label with no matching locations gives an empty list without starting a load that would
  // fail.
  if (mCache.GetList(key, all) || Catalogs::Locate(label, type).empty()) co_return all;
  all = co_await Share(key, [&] { return Catalogs::LoadAll(label, type); });
  if (!all.empty()) mCache.AddList(key, all);
  co_return all;
}

std::shared_ptr<AssetLoad> AADownloadableContent::LoadUnder(const std::string& key) {
  LoadHandle handle;
  mCache.GetOperation(key, handle);
  // Null when nothing is held under the key, and also when what is held is not an AssetLoad.
  return std::dynamic_pointer_cast<AssetLoad>(handle);
}

Task<AssetList> AADownloadableContent::Share(std::string key, std::function<std::shared_ptr<AssetLoad>()> start) {
  std::shared_ptr<AssetLoad> load = LoadUnder(key);
  // Stored before the first wait, so a request that comes meanwhile finds this load and does not
  // start its own.
  if (!load) mCache.AddOperation(key, load = start());
  co_await load;
  // Another waiter may have removed it, and the next request started a new one.
  if (load->Failed() && LoadUnder(key) == load) {
    Log::Warning(load->ErrorText());
    // Removing the failed load lets the next request try again; otherwise it would be handed the
    // same failure.
    mCache.RemoveOperation(key);
  }
  AssetList assets;
  for (const LoadedAsset& result : load->Results()) assets.push_back(result.object);
  co_return assets;
}

void AADownloadableContent::UnloadAll() {
  // Entries still in use stay cached, whereas ReleaseAll empties the cache regardless. In both,
  // the cache lets go first, so that the engine can then find those assets unused.
  mCache.ClearUnused();
  Assets::UnloadUnused();
}

void AADownloadableContent::ReleaseAll() {
  mCache.ReleaseAll();
  Assets::UnloadUnused();
}

void AADownloadableContent::CreateObjectRef(const AssetRefTracer& tracer) { mCache.IncRefCount(tracer.assetKey); }
void AADownloadableContent::ReleaseObjectRef(const AssetRefTracer& tracer) { mCache.DecRefCount(tracer.assetKey); }

std::shared_ptr<LoadSceneOperation> AADownloadableContent::CoLoadScene(const std::string& dirName,
                                                                       const std::string& sceneName) {
  // Only the folder gets the package's prefix; the scene name is passed on unchanged.
  return std::make_shared<AALoadSceneAsyncOperation>(TransformKey(dirName), sceneName);
}

Routine AADownloadableContent::UpdateAsset(UpdateProgress onPercentChange) {
  // Keeps the package alive until the routine ends. The callback may be empty.
  return Keeping(shared_from_this(), UpdateAssetImpl([onPercentChange](float value) {
                   if (onPercentChange) Guarded("an update's progress", [&] { onPercentChange(value); });
                 }));
}

Routine AADownloadableContent::UpdateAssetImpl(UpdateProgress report) {
  Log::Info("开始预载");
  const AACatalogUtil::Keys keys = co_await mCatalogUtil->UpdateCatalog();
  if (!keys) {
    // Every path settles the catalog once; here that puts back a previous one if it was kept.
    mCatalogUtil->SettleCatalog(false);
    report(kUpdateFailed);
  } else if (keys->empty()) {
    Log::Info("No download:{}", keys->size());
    mCatalogUtil->SettleCatalog(true);
    report(kUpdated);
  } else {
    co_await DownloadBundles(*keys, report);
    // This wait follows a failed download as well as a successful one.
    co_await Seconds(1);
  }
  Log::Info("预载完成");
}

Routine AADownloadableContent::DownloadBundles(std::vector<std::string> keys, UpdateProgress report) {
  Log::Info("开始下zai:{}", keys.size());
  UnloadAll();
  const auto download = Catalogs::DownloadFor(keys);
  float share = 0;
  while (!download->IsDone()) {
    // The last share is remembered for the report after a failure. A download at 100% still
    // reports 0.999 while it is not done.
    report(share = std::min(download->Progress(), kNearlyDone));
    co_await NextFrame();
  }
  // Settled before the final reports, so a callback that gets 1 or -1 finds the choice of catalog
  // already made.
  mCatalogUtil->SettleCatalog(!download->Failed());
  // After a failure the last share is repeated and -1 follows; after a success 1 is reported here
  // and again once the cache is saved.
  report(download->Failed() ? share : 1);
  Log::Info("UpdateAssetImpl Done");

  if (download->Failed()) {
    Log::Error(download->ErrorText());
    Log::Info("UpdateAssetImpl Failed");
    co_return report(kUpdateFailed);
  }
  Log::Info("UpdateAssetImpl Succeeded");
  // Recorded only once the whole download has succeeded; a failed one records none of its keys,
  // not even bundles that arrived.
  for (const std::string& key : keys) FileSystem::Get().AddCacheFile(key);
  FileSystem::Get().SaveCache();
  report(kUpdated);
}

void AADownloadableContent::Describe(Type<AADownloadableContent>& type) {
  type.Base<DownloadableContent>().Constructor<std::string>().Property("mCatalogUtil",
                                                                       &AADownloadableContent::mCatalogUtil);
}

}  // namespace content

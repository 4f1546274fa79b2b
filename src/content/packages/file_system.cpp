#include "content/packages/file_system.h"

#include "content/settings/app_settings.h"
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"

namespace content {
namespace {

Task<> SetUp(FileSystem::Package package) {
  if (co_await package->SetUpEnv()) co_await package->SetUpLua();
}

}  // namespace

std::string FileSystem::GetStreamingPath() { return Folders::PackagedAddress(); }

std::string FileSystem::ReplaceBackSlash(std::string_view path) { return Replace(path, "\\", "/"); }

Task<> FileSystem::Init() {
  for (const Package& package : std::exchange(mDLCs, {})) package->ClearUp();
  mDefaultDLC = AddDLC(DownloadableContent::sDefaultDLCName);
  InitAttachDLCs();
  co_await InitAsset();
}

void FileSystem::InitAttachDLCs() {
  mAttachDLCs.clear();
  for (const std::string& name : AppSettings::GetAttachDLCs()) mAttachDLCs.push_back(AddDLC(name));
}

Task<> FileSystem::SetUpDefaultDLCEnv() { co_await SetUp(Default()); }

Task<> FileSystem::SetUpAttachDLCEnv() {
  for (const Package& package : std::vector(mAttachDLCs)) {
    if (package) co_await SetUp(package);
  }
}

FileSystem::Package FileSystem::AddDLC(const std::string& name) {
  const auto refuse = [](std::string reason) {
    Log::Error(std::move(reason));
    return nullptr;
  };
  if (IsBlank(name)) return refuse("empty dlc name");
  if (GetDLC(name)) return refuse("dlc already exists");
  const Package package = CreateDLC(name);
  if (!package) return refuse("cannot create dlc: " + name);
  if (!mDefaultDLC) mDefaultDLC = package;
  return mDLCs.emplace_back(package);
}

FileSystem::Package FileSystem::GetDLC(std::string_view name) const {
  const auto found = std::ranges::find(mDLCs, name, &DownloadableContent::GetName);
  return found == mDLCs.end() ? nullptr : *found;
}

void FileSystem::UnloadAll() {
  for (const Package& package : mDLCs) package->UnloadAll();
}

Ref<SceneObject> FileSystem::LoadGameObjectInstance(const std::string& key, Ref<SceneObject> parent) {
  const auto asset = GetAsset<Template>(key);
  return asset ? Instantiate(key, *asset, parent) : nullptr;
}

FileSystem::Package FileSystem::Default() const {
  if (!mDefaultDLC) throw Error("There is no default package: FileSystem.Init has not run");
  return mDefaultDLC;
}

void FileSystem::Describe(Type<FileSystem>& type) {
  using Self = FileSystem;
  type.Static("Get", &Get)
      .Static("GetStreamingPath", &GetStreamingPath)
      .Static("GetPath", &GetPath)
      .Static("ReplaceBackSlash", &ReplaceBackSlash)
      .Method("Init", &Self::Init)
      .Method("InitAttachDLCs", &Self::InitAttachDLCs)
      .Method("SetUpDefaultDLCEnv", &Self::SetUpDefaultDLCEnv)
      .Method("SetUpAttachDLCEnv", &Self::SetUpAttachDLCEnv)
      .Method("AddDLC", &Self::AddDLC)
      .Method("GetDLC", &Self::GetDLC)
      .Method("GetDefaultDLC", &Self::GetDefaultDLC)
      .Method("UnloadAll", &Self::UnloadAll)
      .Method("GetObjectAsset", [](Self& self, std::string key,
                                   std::string type) { return self.GetObjectAsset(key, AssetClassNamed(type)); })
      .Method("LoadObjectAssetAsync",
              [](Self& self, std::string key, std::string type) {
                return self.LoadObjectAssetAsync(key, AssetClassNamed(type));
              },
              {""})
      .Method("LoadGameObjectInstance", &Self::LoadGameObjectInstance, {nullptr})
      .Method("LoadSceneAsync", &Self::LoadSceneAsync)
      .Method("CheckUpdate", &Self::CheckUpdate)
      .Method("GetDownloadSize", &Self::GetDownloadSize)
      .Method("CheckForceUpdate", &Self::CheckForceUpdate)
      .Method("IsForceUpdate", &Self::IsForceUpdate)
      .Method("UpdateAsset", &Self::UpdateAsset, {nullptr})
      .Method("SetRootPath", &Self::SetRootPath)
      .Method("GetRootPath", &Self::GetRootPath)
      .Method("AssetExist", &Self::AssetExist)
      .Method("AssetCached", &Self::AssetCached)
      .Method("AddCacheFile", &Self::AddCacheFile)
      .Method("SaveCache", &Self::SaveCache);
}

}  // namespace content

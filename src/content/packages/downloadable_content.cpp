#include "content/packages/downloadable_content.h"

#include "content/packages/asset_ref_tracer.h"
#include "content/settings/app_settings.h"
#include "content/utilities/file_utils.h"
#include "engine/io/folders.h"
#include "engine/pictures/sprite.h"
#include "engine/pictures/texture.h"
#include "lua/classes/class_lua_global.h"

namespace content {
namespace {

Routine OneFrame() { co_await NextFrame(); }

void LoadClass(const TextAsset& file) {
  if (file.text.empty()) return Log::Error("empty lua file: {}", file.name);
  try {
    lua::ClassLuaGlobal::Get(true)->LoadClass(file.text);
  } catch (const std::exception&) {
    Log::Error("载入lua代码文件时错误{}", file.name);
    throw;
  }
}

Task<> LoadClassAsync(std::vector<std::shared_ptr<TextAsset>> files) {
  for (const auto& file : files) file ? LoadClass(*file) : Log::Error("代码文件为空");
  co_await Seconds(0.001f);
}

std::string ClassName(const std::type_info& type) {
  const TypeInfo* registered = Types::Find(type);
  return registered ? registered->name : ReadableName(type);
}

}  // namespace

DownloadableContent::DownloadableContent(std::string name) : mName(std::move(name)) {
  if (const auto failure = FileUtils::CreateDir(GetDLCDir())) Log::Error(failure->Message);
}

Path DownloadableContent::GetDLCDir() { return Folders::Data() / "DLC"; }

bool DownloadableContent::IsAttach() const { return std::ranges::count(AppSettings::GetAttachDLCs(), mName) > 0; }

Task<bool> DownloadableContent::SetUpEnv() {
  if (mHasInitiated) {
    Log::Error("尝试多次加载同一DLC");
  } else if (co_await OnSetUpEnv()) {
    mHasInitiated = true;
  }
  co_return mHasInitiated;
}

Task<> DownloadableContent::SetUpLua() {
  if (mLuaLoaded) co_return Log::Error("尝试多次加载同一Lua");
  const auto files = co_await GetAllAssetAt<TextAsset>("Lua");
  if (files.empty()) Log::Error("没有读取到代码文件");
  const auto self = shared_from_this();  // A script may have the registry drop this package.
  try {
    if (!files.empty()) co_await LoadClassAsync(files);
  } catch (const std::exception& error) {
    if (!PutBackLastWhole()) throw;
    Log::Error("The scripts of {} do not load, so the content before its last update is back", mName);
    throw ContentPutBack("{}", error.what());
  }
  mLuaLoaded = true;
}

void DownloadableContent::ClearUp() {
  ReleaseAll();
  mHasInitiated = mLuaLoaded = false;
}

Asset DownloadableContent::GetObjectAsset(const std::string& key, const std::type_info& type) {
  Asset asset = LoadAsset(key, LoadedAs(type));
  if (!asset) return nullptr;
  const Object& object = *asset;
  if (typeid(object) == type) return asset;
  Log::Error("desired type is {} but got {}", ClassName(type), ClassName(typeid(object)));
  return nullptr;
}

std::shared_ptr<AsyncLoadOperation> DownloadableContent::CoLoadAsset(const std::string& key,
                                                                     const std::type_info& type) {
  return std::make_shared<AsyncLoadOperation>(key, type, mName);
}

const std::type_info& DownloadableContent::LoadedAs(const std::type_info& type) {
  return type == typeid(Sprite) || type == typeid(Texture) ? type : typeid(Object);
}

Asset DownloadableContent::LoadAsset(const std::string&, const std::type_info&) { return nullptr; }
Task<Asset> DownloadableContent::LoadAssetAsync(std::string, const std::type_info&) { co_return nullptr; }
Task<AssetList> DownloadableContent::LoadAllAt(std::string, const std::type_info&) { co_return {}; }
std::shared_ptr<LoadSceneOperation> DownloadableContent::CoLoadScene(const std::string&, const std::string&) {
  return nullptr;
}
Routine DownloadableContent::CheckUpdate() { return OneFrame(); }
Routine DownloadableContent::CheckForceUpdate() { return OneFrame(); }
Routine DownloadableContent::UpdateAsset(UpdateProgress) { return OneFrame(); }

Ref<SceneObject> DownloadableContent::InstantiateImpl(const Object& t, Ref<SceneObject> parent) {
  if (const auto* source = dynamic_cast<const Template*>(&t)) return source->Instantiate(parent);
  if (const auto* object = dynamic_cast<const SceneObject*>(&t)) return object->Clone(parent);
  if (const auto* component = dynamic_cast<const Component*>(&t)) return component->GetObject().Clone(parent);
  throw TypeError("A {} cannot be instantiated", ClassName(typeid(t)));
}

Ref<SceneObject> DownloadableContent::Instantiate(const std::string& key, const Object& t, Ref<SceneObject> parent) {
  const Ref<DownloadableContent> self = this;
  Ref<SceneObject> instance = InstantiateImpl(t, parent);
  if (!instance) return nullptr;
  const auto tracer = instance->Add<AssetRefTracer>();
  tracer->assetKey = key;
  tracer->DLC = self;
  return instance;
}

Ref<Object> DownloadableContent::InstantiateObject(const std::string& key, const Object& t, Ref<SceneObject> parent) {
  const Ref<SceneObject> instance = Instantiate(key, t, parent);
  if (instance && dynamic_cast<const Component*>(&t)) return instance->Get(*Types::Of(t));
  return instance;
}

Task<Ref<SceneObject>> DownloadableContent::LoadInstanceAsync(std::string key, Ref<SceneObject> parent) {
  const bool hadParent(parent);
  const auto asset = co_await GetAssetAsync<Template>(key);
  if (!asset || (hadParent && !parent)) co_return nullptr;
  co_return Instantiate(key, *asset, parent);
}

void DownloadableContent::Describe(Type<DownloadableContent>& type) {
  using Self = DownloadableContent;
  type.Static("GetDLCDir", [] { return GetDLCDir().string(); })
      .Method("GetName", &Self::GetName)
      .Method("HasInitiated", &Self::HasInitiated)
      .Method("IsDefault", &Self::IsDefault)
      .Method("IsAttach", &Self::IsAttach)
      .Method("SetUpEnv", &Self::SetUpEnv)
      .Method("SetUpLua", &Self::SetUpLua)
      .Method("CoSetUpEnv", &Self::CoSetUpEnv)
      .Method("CoSetUpLua", &Self::CoSetUpLua)
      .Method("ClearUp", &Self::ClearUp)
      .Method("GetObjectAsset", [](Self& self, std::string key,
                                   std::string type) { return self.GetObjectAsset(key, AssetClassNamed(type)); })
      .Method(
          "CoLoadAsset",
          [](Self& self, std::string key, std::string type) { return self.CoLoadAsset(key, AssetClassNamed(type)); },
          {""})
      .Method("UnloadAll", &Self::UnloadAll)
      .Method("ReleaseAll", &Self::ReleaseAll)
      .Method("Instantiate", &Self::InstantiateObject, {nullptr})
      .Method("InstantiateObject", &Self::InstantiateObject, {nullptr})
      .Method("CreateObjectRef", &Self::CreateObjectRef)
      .Method("ReleaseObjectRef", &Self::ReleaseObjectRef)
      .Method("CoLoadScene", &Self::CoLoadScene)
      .Method("LoadSceneAsync", &Self::LoadSceneAsync)
      .Method("CheckUpdate", &Self::CheckUpdate)
      .Method("GetDownloadSize", &Self::GetDownloadSize)
      .Method("CheckForceUpdate", &Self::CheckForceUpdate)
      .Method("IsForceUpdate", &Self::IsForceUpdate)
      .Method("UpdateAsset", &Self::UpdateAsset, {nullptr});
}

}  // namespace content

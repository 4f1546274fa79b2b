#include "content/packages/package_operations.h"

#include "content/packages/file_system.h"

namespace content {
namespace {

std::shared_ptr<DownloadableContent> PackageNamed(const std::string& name) {
  return name.empty() ? FileSystem::Get().GetDefaultDLC() : FileSystem::Get().GetDLC(name);
}

Task<Asset> Load(std::shared_ptr<DownloadableContent> package, std::string key, const std::type_info* type) {
  if (!package) co_return nullptr;
  co_return co_await package->LoadAssetAsync(key, DownloadableContent::LoadedAs(*type));
}

Task<Ref<SceneObject>> LoadInstance(std::shared_ptr<DownloadableContent> package, std::string key) {
  if (!package) co_return nullptr;
  co_return co_await package->LoadInstanceAsync(key);
}

Task<bool> StartSetUp(Task<> scripts) {
  co_await scripts;
  co_return true;
}

}  // namespace

const std::type_info& AssetClassNamed(std::string_view name) {
  const TypeInfo* type = Types::Find(name);
  return type ? *type->type : typeid(Object);
}

AsyncLoadOperation::AsyncLoadOperation(const std::string& key, const std::type_info& type, const std::string& dlcName)
    : TaskOperation(Load(PackageNamed(dlcName), key, &type)) {}

void AsyncLoadOperation::Describe(Type<AsyncLoadOperation>& type) {
  type.Base<CustomAsyncOperation>().Constructor<std::string, std::string, std::string>({"", ""}).Property(
      "assetObject", &AsyncLoadOperation::assetObject);
}

AsyncInstantiateOperation::AsyncInstantiateOperation(const std::string& key, const std::string& dlcName)
    : TaskOperation(LoadInstance(PackageNamed(dlcName), key)) {}

void AsyncInstantiateOperation::Describe(Type<AsyncInstantiateOperation>& type) {
  type.Base<CustomAsyncOperation>().Constructor<std::string, std::string>({""}).Property(
      "instance", &AsyncInstantiateOperation::instance);
}

InitDownloadableContentOperation::InitDownloadableContentOperation(DownloadableContent& package)
    : AsyncOperationWrap(package.SetUpEnv()), mDLC(&package) {}

void InitDownloadableContentOperation::Describe(Type<InitDownloadableContentOperation>& type) {
  type.Base<AsyncOperationWrap>().Property("mDLC", &InitDownloadableContentOperation::mDLC);
}

SetUpLuaOperation::SetUpLuaOperation(DownloadableContent& package)
    : AsyncOperationWrap(StartSetUp(package.SetUpLua())), mDLC(&package) {}

void SetUpLuaOperation::Describe(Type<SetUpLuaOperation>& type) {
  type.Base<AsyncOperationWrap>().Property("mDLC", &SetUpLuaOperation::mDLC);
}

void LoadSceneOperation::Describe(Type<LoadSceneOperation>& type) {
  type.Base<AsyncOperationWrap>()
      .Method("ActivateAsync", &LoadSceneOperation::ActivateAsync)
      .Method("ActiveScene", &LoadSceneOperation::ActiveScene);
}

}  // namespace content

#include "ui/windows/window_loader.h"

#include "content/packages/file_system.h"

namespace ui {
namespace {

content::FileSystem::Package FindPackage(const std::string& package, const std::string& window) {
  auto found = content::FileSystem::Get().GetDLC(package);
  if (!found) Log::Error("加载window时Dlc不存在dlc:{} win:{}", package, window);
  return found;
}

/// A window is active when it has just been loaded, and an error must not leave it lying over the screen.
void ShowLoaded(const Ref<BaseWindow>& window, const WindowCallback& onLoaded) try {
  if (onLoaded) onLoaded(window);
  window->Show();
} catch (...) {
  if (window) window->DeactivateUnlessShowing();
  throw;
}

}  // namespace

std::string WindowLoader::GetRawWindowName(std::string_view name) {
  name.remove_prefix(name.rfind('/') + 1);
  return std::string(name.substr(0, name.rfind('.')));
}

Ref<BaseWindow> WindowLoader::FindWindow(const std::string& name) const {
  const auto found = mLoadedWindowDic.find(GetRawWindowName(name));
  return found == mLoadedWindowDic.end() ? nullptr : found->second;
}

std::shared_ptr<lua::LuaTable> WindowLoader::FindLuaWindow(const std::string& name) const {
  const Ref<BaseWindow> window = FindWindow(name);
  return window ? window->Table() : nullptr;
}

bool WindowLoader::IsActiveWindow(const std::string& name) const {
  const Ref<BaseWindow> window = FindWindow(name);
  return window && window->IsActive();
}

void WindowLoader::HideWindow(const std::string& name) const {
  if (IsActiveWindow(name)) FindWindow(name)->Hide();
}

WindowLoader::Load WindowLoader::GetWindowAsync(const std::string& package, const std::string& name) {
  if (const Ref<BaseWindow> window = FindWindow(name)) {
    const Promise<Ref<BaseWindow>> found;
    found.Resolve(window);
    return found.GetTask();
  }
  if (const auto shared = mWindowTaskDic.find(name); shared != mWindowTaskDic.end()) return shared->second;
  return mWindowTaskDic.insert_or_assign(name, LoadAsync(this, package, name)).first->second;
}

WindowLoader::Load WindowLoader::LoadAsync(Ref<WindowLoader> loader, std::string package, std::string name) {
  const auto source = FindPackage(package, name);
  if (!source) co_return nullptr;
  const auto design = co_await source->GetAssetAsync<Template>(name);
  co_return design&& loader ? loader->Build(*source, name, *design) : nullptr;
}

WindowLoader::Load WindowLoader::ShowWhenLoaded(Load load, WindowCallback onLoaded) {
  const Ref<BaseWindow> window = co_await load;
  if (!window) co_return nullptr;
  ShowLoaded(window, onLoaded);
  co_return window;
}

Ref<BaseWindow> WindowLoader::LoadWindowSync(const std::string& package, const std::string& name) {
  if (const Ref<BaseWindow> window = FindWindow(name)) return window;
  const auto source = FindPackage(package, name);
  const auto design = source ? source->GetAsset<Template>(name) : nullptr;
  return design ? Build(*source, name, *design) : nullptr;
}

Ref<BaseWindow> WindowLoader::GetWindowSync(const std::string& package, const std::string& name) {
  const Ref<BaseWindow> window = LoadWindowSync(package, name);
  if (window) window->DeactivateUnlessShowing();
  return window;
}

Ref<BaseWindow> WindowLoader::ShowWindowSync(const std::string& package, const std::string& name) {
  const Ref<BaseWindow> window = LoadWindowSync(package, name);
  if (window) ShowLoaded(window, nullptr);
  return window;
}

Ref<BaseWindow> WindowLoader::Build(content::DownloadableContent& package, const std::string& name,
                                    const Template& design) {
  const Ref<SceneObject> instance = package.Instantiate(name, design);
  const Ref<BaseWindow> window = instance ? instance->Get<BaseWindow>() : nullptr;
  if (!window) return nullptr;
  if (FindWindow(name)) {
    instance->DestroyNow();
    return nullptr;
  }
  mLoadedWindowDic[GetRawWindowName(name)] = window;
  if (mWinSorter) mWinSorter->SetWindowLayer(window);
  return window;
}

void WindowLoader::Describe(Type<WindowLoader>& type) {
  using Self = WindowLoader;
  type.Base<Component>()
      .Method("GetRawWindowName", [](Self&, std::string name) { return GetRawWindowName(name); })
      .Method("GetWindowPath", [](Self&, std::string name) { return GetWindowPath(name); })
      .Method("FindWindow", &Self::FindWindow)
      .Method("FindLuaWindow", &Self::FindLuaWindow)
      .Method("IsActiveWindow", &Self::IsActiveWindow)
      .Method("HideWindow", &Self::HideWindow)
      .Method("GetWindowAsync", &Self::GetWindowAsync)
      .Method("ShowWindowAsync", &Self::ShowWindowAsync, {nullptr})
      .Method("CoGetWindowAsync", &Self::CoGetWindowAsync, {nullptr})
      .Method("CoShowWindowAsync", &Self::CoShowWindowAsync, {nullptr})
      .Method("LoadWindowSync", &Self::LoadWindowSync)
      .Method("GetWindowSync", &Self::GetWindowSync)
      .Method("ShowWindowSync", &Self::ShowWindowSync);
}

}  // namespace ui

// Loads each window once from its content package, and finds it again by name.
#pragma once

#include "content/packages/downloadable_content.h"
#include "ui/windows/sorting/window_sorter.h"
#include "ui/windows/window_waits.h"

namespace ui {

/// A load gives nothing when the package or the template is missing, or the template is no window.
class WindowLoader : public Component {
 public:
  using Load = Task<Ref<BaseWindow>>;

  /// The key that a window is registered under: the name's last step, without an extension.
  static std::string GetRawWindowName(std::string_view name);
  static std::string GetWindowPath(const std::string& name) { return "UIWindow/" + name; }

  void SetWindowSorter(Ref<WindowSorter> sorter) { mWinSorter = sorter; }

  Ref<BaseWindow> FindWindow(const std::string& name) const;
  std::shared_ptr<lua::LuaTable> FindLuaWindow(const std::string& name) const;
  bool IsActiveWindow(const std::string& name) const;
  void HideWindow(const std::string& name) const;

  /// All requests for one name share one load and its outcome, even after it has ended.
  Load GetWindowAsync(const std::string& package, const std::string& name);
  Load ShowWindowAsync(const std::string& package, const std::string& name, WindowCallback onLoaded = nullptr) {
    return ShowWhenLoaded(GetWindowAsync(package, name), std::move(onLoaded));
  }
  std::shared_ptr<AsyncGetWindow> CoGetWindowAsync(const std::string& package, const std::string& name,
                                                   LuaWindowCallback callback) {
    return std::make_shared<AsyncGetWindow>(package, name, std::move(callback));
  }
  std::shared_ptr<AsyncShowWindow> CoShowWindowAsync(const std::string& package, const std::string& name,
                                                     LuaWindowCallback callback) {
    return std::make_shared<AsyncShowWindow>(package, name, std::move(callback));
  }

  Ref<BaseWindow> LoadWindowSync(const std::string& package, const std::string& name);
  Ref<BaseWindow> GetWindowSync(const std::string& package, const std::string& name);
  Ref<BaseWindow> ShowWindowSync(const std::string& package, const std::string& name);

  static void Describe(Type<WindowLoader>& type);

 private:
  // These outlive the loader, so that whoever waits gets an answer.
  static Load LoadAsync(Ref<WindowLoader> loader, std::string package, std::string name);
  static Load ShowWhenLoaded(Load load, WindowCallback onLoaded);

  Ref<BaseWindow> Build(content::DownloadableContent& package, const std::string& name, const Template& design);

  std::map<std::string, Ref<BaseWindow>> mLoadedWindowDic;  ///< By key.
  std::map<std::string, Load> mWindowTaskDic;               ///< By name.
  Ref<WindowSorter> mWinSorter;
};

}  // namespace ui

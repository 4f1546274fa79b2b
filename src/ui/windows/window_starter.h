// The shortest way from an empty scene to a scripted window, with the content as it is packaged.
#pragma once

#include "content/packages/file_system.h"
#include "ui/windows/window_manager.h"

namespace ui {

class WindowStarter : public Component {
 public:
  std::string window;

  static void Describe(Type<WindowStarter>& type) { type.Base<Component>().Field("window", &WindowStarter::window); }

 private:
  void OnCreate() override { StartRoutine(Start()); }

  Routine Start() {
    content::FileSystem& packages = content::FileSystem::Get();
    co_await packages.Init();
    co_await packages.SetUpDefaultDLCEnv();
    if (!WindowManager::Get()) packages.LoadGameObjectInstance("Prefab/WindowCanvas");
    co_await WindowManager::Get()->ShowWindowAsync(window);
  }
};

}  // namespace ui

// The front of the window system: shows windows by name, blocks the screen, and blurs it.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/render/world/camera.h"
#include "framework/common/singleton.h"
#include "ui/windows/window_loader.h"

namespace ui {

/// Needs a LayerManager on or beneath its object. A window's name is its key in the default package.
class WindowManager : public framework::SingletonObject<WindowManager> {
 public:
  static constexpr const char* DefaultDLC = content::DownloadableContent::sDefaultDLCName;

  Ref<Camera> windowCamera;
  Ref<Canvas> uiBaseCanvas;
  std::shared_ptr<Shader> m_BlurShader, m_CopyShader;
  std::shared_ptr<TargetTexture> texture;  ///< The blurred copy, at half the size that the screen first had.
  bool isBlur = false;                     ///< A window is using it.

  /// `onLoaded` is called before the window is shown.
  WindowLoader::Load ShowWindowAsync(const std::string& name, WindowCallback onLoaded = nullptr) {
    return mLoader->ShowWindowAsync(DefaultDLC, name, std::move(onLoaded));
  }
  /// Leaves it active or not, as it is.
  WindowLoader::Load GetWindowAsync(const std::string& name) { return mLoader->GetWindowAsync(DefaultDLC, name); }
  Ref<BaseWindow> ShowWindowSync(const std::string& name) { return mLoader->ShowWindowSync(DefaultDLC, name); }
  Ref<BaseWindow> GetWindowSync(const std::string& name) { return mLoader->GetWindowSync(DefaultDLC, name); }
  auto LuaShowWindowAsync(const std::string& name, LuaWindowCallback callback = nullptr) {
    return mLoader->CoShowWindowAsync(DefaultDLC, name, std::move(callback));
  }
  auto LuaGetWindowAsync(const std::string& name, LuaWindowCallback callback) {
    return mLoader->CoGetWindowAsync(DefaultDLC, name, std::move(callback));
  }
  /// A window of the folder "UIWindow", with the block window up while it loads. An error is logged.
  void ShowWindowBlock(const std::string& name, LuaWindowCallback callback = nullptr) {
    ShowBehindBlock(name, WithTable(std::move(callback)));
  }
  /// Only one that is active.
  void HideWindow(const std::string& name) { mLoader->HideWindow(name); }

  Ref<BaseWindow> FindWindow(const std::string& name) const { return mLoader->FindWindow(name); }
  std::shared_ptr<lua::LuaTable> FindLuaWindow(const std::string& name) const { return mLoader->FindLuaWindow(name); }
  bool IsActiveWindow(const std::string& name) const { return mLoader->IsActiveWindow(name); }
  std::vector<Ref<BaseWindow>> GetActiveWindows() const { return mSorter->GetActiveWindows(); }
  void PushWindow(Ref<BaseWindow> window) { mSorter->PushWindow(window); }
  void PopWindow(Ref<BaseWindow> window) { mSorter->PopWindow(window); }
  Ref<WindowLoader> GetLoader() const { return mLoader; }

  /// The block window stays until every request for it has been closed.
  void ShowBlockWindow();
  void HideBlockWindow();
  bool IsBlockWindowOpen() const;
  bool GetBlockWindowActive() const { return IsActiveWindow(kBlockWindow); }

  /// From now on the camera blurs each of its pictures into `texture`.
  void AddCopyScreenCommandBuffer();
  /// Ends that a frame later, and then tells whether a window's background is showing.
  void RemoveCommandBuffer(std::function<void(bool)> callback) { StartRoutine(EndCopying(std::move(callback))); }

  static void Describe(Type<WindowManager>& type);

 private:
  static constexpr char kBlockWindow[] = "UIWaitWindow/UIWaitWindow";

  void OnCreate() override;
  void OnDestroy() override;

  Task<> ShowBehindBlock(std::string name, WindowCallback onLoaded);
  Routine EndCopying(std::function<void(bool)> callback);

  std::shared_ptr<Material> m_Material, m_CopyMaterial;
  int mBlockWaitCount = 0;
  Ref<WindowLoader> mLoader;
  Ref<WindowSorter> mSorter;
};

}  // namespace ui

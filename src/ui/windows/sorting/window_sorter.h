// Keeps the shown windows in order, and decides which of them, and of their backgrounds, are seen.
#pragma once

#include "ui/windows/base_window.h"

namespace ui {

class WindowSorter : public Component {
 public:
  using Stack = std::vector<Ref<BaseWindow>>;  ///< From the bottom up.

  /// The sorting order of the topmost window; each next one lies a band lower.
  static constexpr int kTopDepth = 19800;
  static constexpr int kBand = 200;

  /// Both go by the window's present type, and sort.
  void PushWindow(Ref<BaseWindow> window);
  void PopWindow(Ref<BaseWindow> window);
  void SortWindow() { ReverseSortWindow(); }
  void ReverseSortWindow();

  /// Stack after stack, in the order that they were first used.
  std::vector<Ref<BaseWindow>> GetActiveWindows() const;
  /// Good until another stack is first used.
  Stack& GetWindowStack(EWindowType type);
  Ref<SceneObject> GetWindowLayer(EWindowType type) const { return mLayerManager->GetLayer(type); }
  void SetWindowLayer(Ref<BaseWindow> window) const;

 private:
  void OnCreate() override { mLayerManager = GetObject().GetInChildren<LayerManager>(); }

  Ref<LayerManager> mLayerManager;
  std::vector<std::pair<EWindowType, Stack>> mWindowStacks;
};

}  // namespace ui

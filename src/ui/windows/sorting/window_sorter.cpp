#include "ui/windows/sorting/window_sorter.h"

namespace ui {

WindowSorter::Stack& WindowSorter::GetWindowStack(EWindowType type) {
  const auto found = std::ranges::find(mWindowStacks, type, &std::pair<EWindowType, Stack>::first);
  return found == mWindowStacks.end() ? mWindowStacks.emplace_back(type, Stack()).second : found->second;
}

void WindowSorter::PushWindow(Ref<BaseWindow> window) {
  for (auto& [type, stack] : mWindowStacks) std::erase(stack, window);
  GetWindowStack(window->windowType).push_back(window);
  SortWindow();
}

void WindowSorter::PopWindow(Ref<BaseWindow> window) {
  if (std::erase(GetWindowStack(window->windowType), window) > 0) return SortWindow();
  Log::Error("window没有显示:{}", window->GetObject().Name());
}

void WindowSorter::ReverseSortWindow() {
  std::vector<Ref<BaseWindow>> fromTop;
  for (int layer = static_cast<int>(EWindowType::End) - 1; layer >= 0; --layer) {
    const Stack& stack = GetWindowStack(static_cast<EWindowType>(layer));
    fromTop.insert(fromTop.end(), stack.rbegin(), stack.rend());
  }

  int depth = kTopDepth;
  bool blocked = false, dimmed = false;  // By a window further up.
  for (const Ref<BaseWindow>& window : fromTop) {
    if (!window) continue;
    if (const Ref<WindowChildSorter> sorter = window->GetWindowRootSorter()) {
      sorter->SetDepth(depth);
      if (blocked != sorter->IsCulled()) sorter->Cull(blocked);
    }
    if (!blocked) window->ShowBG(!dimmed);
    blocked |= window->mBlockBehind;
    dimmed |= window->needBG && !window->transprentBG;
    depth -= kBand;
  }
}

std::vector<Ref<BaseWindow>> WindowSorter::GetActiveWindows() const {
  std::vector<Ref<BaseWindow>> all;
  for (const auto& [type, stack] : mWindowStacks) all.insert(all.end(), stack.begin(), stack.end());
  std::erase(all, nullptr);
  return all;
}

void WindowSorter::SetWindowLayer(Ref<BaseWindow> window) const {
  window->GetObject().SetParent(GetWindowLayer(window->windowType), Keep::Local);
}

}  // namespace ui

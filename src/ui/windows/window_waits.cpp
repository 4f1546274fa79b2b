#include "ui/windows/window_waits.h"

#include "ui/windows/window_manager.h"

namespace ui {

WindowCallback WithTable(LuaWindowCallback callback) {
  if (!callback) return nullptr;
  return [callback = std::move(callback)](Ref<BaseWindow> window) { callback(window->Table()); };
}

Task<> WindowWait::Await(std::shared_ptr<State> state, Task<Ref<BaseWindow>> load, WindowCallback then) {
  try {
    state->window = co_await load;
    if (state->window && then) then(state->window);
  } catch (...) {
    Log::Exception(std::current_exception(), "loading a window");
  }
  state->mIsLoadComplete = true;
}

void WindowWait::Describe(Type<WindowWait>& type) {
  type.Base<Waitable>()
      .Property("window", &WindowWait::Window,
                [](WindowWait& self, Ref<BaseWindow> window) { self.m_state->window = window; })
      .Property("Table", [](WindowWait& self) { return self.Window() ? self.Window()->Table() : nullptr; });
}

AsyncGetWindow::AsyncGetWindow(const std::string& package, const std::string& name, LuaWindowCallback callback) {
  const Ref<WindowManager> manager = WindowManager::Get();
  m_state->mIsLoadComplete = !manager;
  if (!manager) return;
  Await(m_state, manager->GetLoader()->GetWindowAsync(package, name), [callback](Ref<BaseWindow> window) {
    window->DeactivateUnlessShowing();
    if (callback) callback(window->Table());
  });
}

AsyncShowWindow::AsyncShowWindow(const std::string& package, const std::string& name, LuaWindowCallback callback) {
  const Ref<WindowManager> manager = WindowManager::Get();
  m_state->mIsLoadComplete = !manager;
  if (manager) Await(m_state, manager->GetLoader()->ShowWindowAsync(package, name, WithTable(callback)), nullptr);
}

}  // namespace ui

// What a Lua routine waits for while a window loads.
#pragma once

#include "ui/windows/base_window.h"

namespace ui {

using WindowCallback = std::function<void(Ref<BaseWindow>)>;
/// Gets the window's Lua instance.
using LuaWindowCallback = std::function<void(std::shared_ptr<lua::LuaTable>)>;

/// Null for null.
WindowCallback WithTable(LuaWindowCallback callback);

/// The load starts when this is made, and goes on if it is dropped. An error ends the wait too, and is logged.
class WindowWait : public Waitable {
 public:
  bool keepWaiting() override { return !m_state->mIsLoadComplete; }
  Ref<BaseWindow> Window() const { return m_state->window; }

  static void Describe(Type<WindowWait>& type);

 protected:
  struct State {
    Ref<BaseWindow> window;
    bool mIsLoadComplete = false;
  };

  /// `then` is called if there is a window.
  static Task<> Await(std::shared_ptr<State> state, Task<Ref<BaseWindow>> load, WindowCallback then);

  const std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// Loads without showing.
class AsyncGetWindow : public WindowWait {
 public:
  AsyncGetWindow(const std::string& package, const std::string& name, LuaWindowCallback callback);
};

/// Loads, calls back, and shows.
class AsyncShowWindow : public WindowWait {
 public:
  AsyncShowWindow(const std::string& package, const std::string& name, LuaWindowCallback callback);
};

}  // namespace ui

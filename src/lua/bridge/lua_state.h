// A Lua state in which every registered type is a global, and the handles by which C++ keeps its tables and functions.
#pragma once

#include <unordered_map>

#include "lua/prelude.h"

struct lua_State;

namespace lua {

class LuaState;

/// A Lua error; its message names the script and the line.
class LuaError : public Error {
  using Error::Error;
};

/// Keeps one Lua value from being collected. It does not keep its state open.
class Anchor {
 public:
  /// Anchors the value at that place on the stack.
  Anchor(lua_State* thread, int index);
  Anchor(const Anchor&) = delete;
  ~Anchor();

  /// Null once the state is closed.
  std::shared_ptr<LuaState> State() const { return m_state.lock(); }
  /// Pushes nil in any other state than its own.
  void Push(lua_State* thread) const;

 private:
  std::weak_ptr<LuaState> m_state;
  const void* m_identity;
  int m_reference;
};

/// One Lua table is always the same LuaTable. Once its state is closed it reads as empty and takes nothing.
class LuaTable : public Object, public Anchor {
 public:
  using Anchor::Anchor;

  /// As a script would read it, through metatables. A table that it gives is a LuaTable.
  Value Get(const Value& key) const;
  /// Read as a T, so that a table can be a list, a map, a vector or a struct.
  template <class T>
  T GetAs(const Value& key) const {
    return FromValue<T>(Get(key, Convert<T>::kShape));
  }
  void Set(const Value& key, const Value& value);

 private:
  Value Get(const Value& key, const Shape& shape) const;
};

/// One Lua function is always the same LuaFunction. Once its state is closed, calling it does nothing.
class LuaFunction : public Callable, public Anchor {
 public:
  using Anchor::Anchor;

  /// Gives the first result. Throws LuaError.
  Value Call(Arguments arguments) override;
};

class LuaState : public Object {
 public:
  static std::shared_ptr<LuaState> Open();
  ~LuaState() override;

  /// Runs source text, never compiled code, and gives its first result. Throws LuaError.
  Value Run(std::string_view source, const std::string& chunkName);
  std::shared_ptr<LuaTable> Globals();
  std::shared_ptr<LuaTable> NewTable();
  /// Lets go of some of what scripts no longer reach.
  void Tick();

  /// For the bridge: runs `action` so that a Lua error becomes a LuaError, and leaves the stack as it was.
  void Protected(const std::function<void(lua_State*)>& action);
  static LuaState& Of(lua_State* thread);
  std::shared_ptr<LuaTable> TableAt(lua_State* thread, int index);
  std::shared_ptr<LuaFunction> FunctionAt(lua_State* thread, int index);

 private:
  friend class Anchor;

  LuaState() = default;
  template <class T>
  std::shared_ptr<T> AnchorAt(lua_State* thread, int index);

  lua_State* m_main = nullptr;
  std::unordered_map<const void*, std::weak_ptr<Anchor>> m_anchors;
};

/// Makes the static methods of a registered class callable as methods of whatever their first parameter takes.
void AddExtensionClass(const std::string& typeName);

}  // namespace lua

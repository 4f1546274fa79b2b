// One instance of a Lua class, owned by one object of ours.
#pragma once

#include "lua/bridge/lua_state.h"
#include "lua/classes/class_lua_param.h"

namespace lua {

/// A Lua function called as a method: the instance first, then the arguments one by one.
class LuaFun {
 public:
  LuaFun() = default;
  explicit LuaFun(Callback function) : m_function(std::move(function)) {}

  explicit operator bool() const { return m_function != nullptr; }
  bool operator==(const LuaFun&) const = default;
  /// Does nothing when it is empty. Throws LuaError.
  Value operator()(const std::shared_ptr<LuaTable>& self, Arguments args = {}) const;

  const Callback& Function() const { return m_function; }

 private:
  Callback m_function;
};

/// When its class does not exist there is no instance, and setting a field or calling a function throws LuaError.
class ClassLuaEnv {
 public:
  explicit ClassLuaEnv(std::string className);
  /// Loads the script first.
  ClassLuaEnv(const std::string& script, std::string fileName);

  const std::shared_ptr<LuaTable>& Table() const { return mTable; }
  const std::string& GetClassName() const { return mLuaClassName; }

  void SetField(const std::string& key, const Value& value) { Instance()->Set(key, value); }
  /// Writes nothing when the parameter holds nothing.
  void PushParam(const ClassLuaParam& param);
  /// Each name is looked up once: a function that is missing then is skipped from then on.
  Value CallLuaFun(std::string_view funName, Arguments args = {});
  void Dispose();

 private:
  void InitClass();
  const std::shared_ptr<LuaTable>& Instance() const;

  std::shared_ptr<LuaState> mState;  ///< An instance still works after its environment has been deleted.
  std::shared_ptr<LuaTable> mTable;
  std::string mLuaClassName;
  std::string mFileName;
  std::map<std::string, LuaFun, std::less<>> mFunCaches;
};

}  // namespace lua

template <>
struct engine::Convert<lua::LuaFun> {
  static constexpr Shape kShape{Shape::Kind::Callback};
  static Value To(const lua::LuaFun& function) { return function.Function(); }
  static lua::LuaFun From(const Value& value) { return lua::LuaFun(read::Function(value)); }
};

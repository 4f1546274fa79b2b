// The one Lua environment of the process, and the class scripts loaded into it.
#pragma once

#include "lua/bridge/lua_state.h"

namespace lua {

class ClassLuaLexer;

class ClassLuaGlobal : public Component {
 public:
  /// With `create`, makes it on an object that survives scene loads when there is none.
  static Ref<ClassLuaGlobal> Get(bool create = true);
  /// False when there is none. The state lives on for the instances that still exist; the next Get starts afresh.
  static bool Delete();

  /// Runs a script and registers the class that its header declares, whose name it gives. A script without such a
  /// header is just run, and gives the empty text. Throws LuaError.
  std::string LoadClass(const std::string& script) { return LoadLua(script); }
  std::string LoadLua(const std::string& script);
  void BulkLoadClass(const std::vector<std::string>& scripts);

  /// Null when "language.lua" gives no table for that name.
  std::shared_ptr<LuaTable> NewClass(const std::string& className, Arguments args = {});
  Value ExecuteString(const std::string& content) { return mLuaEnv->Run(content, "chunk"); }
  /// Runs "luaDebugConfig.txt" from beside the data folder, if it is there; any failure is ignored.
  void OpenDebug();

  const std::shared_ptr<LuaState>& State() const { return mLuaEnv; }

  static void Describe(Type<ClassLuaGlobal>& type);

 private:
  void OnCreate() override { InitLuaEnv(); }
  void OnFirstFrame() override { StartRoutine(CoTickLuaEnv()); }

  void InitLuaEnv();
  Routine CoTickLuaEnv();
  static std::string GetLanguageLua();
  void PushClass(const ClassLuaLexer& lexer);
  Value CallGlobal(const std::string& function, Arguments args);

  std::shared_ptr<LuaState> mLuaEnv;
};

}  // namespace lua

// The component that owns one instance of a Lua class.
#pragma once

#include "engine/assets/assets.h"
#include "lua/classes/class_lua_env.h"

namespace lua {

/// The instance has the fields "gameObject", "transform" (the same object, which carries its own pose) and "this".
class ClassBehaviour : public Component {
 public:
  /// Only its name matters, which names the class; the class must be loaded already.
  std::shared_ptr<TextAsset> mLuaCode;
  std::vector<ClassLuaParam> mLuaParams;

  /// Makes it first when there is none; null when that cannot be done.
  std::shared_ptr<LuaTable> GetLuaInstance();
  /// Likewise; empty then.
  std::string GetClassName();
  bool IsInitiated() const { return mEnv != nullptr; }

  /// Replaces the instance, and calls "Awake" on the new one. The parameters are not pushed.
  void AttachLuaClass(const std::string& className);
  /// Replaces the instance with one of the script's class, without "Awake".
  void AddLuaScript(const std::string& script);
  /// Calls "OnDestroy" first.
  void DestroyEnv();

  /// Gives the function's first result. Without an instance, or the function, nothing happens. Throws LuaError.
  Value CallLuaFun(std::string_view funName, Arguments args = {});
  void PushFieldToLua(const std::string& key, const Value& value);
  void PushParams();

  static void Describe(Type<ClassBehaviour>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override { DestroyEnv(); }

 private:
  void InitLuaEnv();
  void Adopt(std::shared_ptr<ClassLuaEnv> env);
  void SetOrbelFields(ClassLuaEnv& env);

  std::shared_ptr<ClassLuaEnv> mEnv;
  bool mEnding = false;  ///< Inside "OnDestroy", which must not be called again from within itself.
};

}  // namespace lua

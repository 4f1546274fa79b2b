// Components that forward the engine's events to Lua functions of fixed names.
#pragma once

#include "lua/behaviours/class_behaviour.h"

namespace lua {

class LuaBehaviour : public ClassBehaviour {
 public:
  /// From its destruction step on.
  bool IsDestroy() const { return mIsDestroy; }

  Value CallLua(std::string_view funName, Arguments args = {}) { return CallLuaFun(funName, args); }

  /// These three are for templates to bind controls to.
  void OnToggleValueChange(bool value) { CallLua("OnToggleValueChanged", ValueList{value}); }
  void OnScrollValueChanged(Vec2 position) { CallLua("OnScrollValueChanged", ValueList{position}); }
  /// Calls the function that is named like the button just clicked, so that one handler serves them all.
  void OnButtonClick();

  static void Describe(Type<LuaBehaviour>& type);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { CallLua("Start"); }
  void OnEnable() override { CallLua("OnEnable"); }
  void OnDisable() override { CallLua("OnDisable"); }
  void OnDestroy() override;
  void OnFocus(bool focused) override { CallLua("OnApplicationFocus", ValueList{focused}); }
  void OnPause(bool paused) override { CallLua("OnApplicationPause", ValueList{paused}); }
  void OnQuit() override { CallLua("OnApplicationQuit"); }

 private:
  bool mIsDestroy = false;
};

/// For the classes that need a call in every frame.
class LuaUpdateBehaviour : public LuaBehaviour {
 protected:
  void OnCreate() override;
  void OnUpdate() override { CallLua("Update"); }
  void OnLateUpdate() override { CallLua("LateUpdate"); }
  virtual void OnGUI();
};

/// Lets a template bind an event to a Lua function of any name.
class CallLuaHandler : public Component {
 public:
  Ref<LuaBehaviour> actor;
  std::string luaCallbackName;

  void Call(const Value& value);
  static void SafeCallLua(const Ref<LuaBehaviour>& actor, const std::string& funcName, Arguments args = {});

  static void Describe(Type<CallLuaHandler>& type);
};

/// The least that forwards frames, for timing the bridge.
class TestUpdateBehaviour : public ClassBehaviour {
  void OnCreate() override;
  void OnFirstFrame() override { CallLuaFun("Start"); }
  void OnEnable() override { CallLuaFun("OnEnable"); }
  void OnUpdate() override { CallLuaFun("Update"); }
};

/// Does nothing, for timing loads.
class TestLoad : public Component {};

}  // namespace lua

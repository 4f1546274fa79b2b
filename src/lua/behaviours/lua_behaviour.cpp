/*
 * Turns engine events, control events and template bindings into calls of named Lua functions,
 * which all end in ClassBehaviour::CallLuaFun. A behaviour first gets its instance from the base
 * class and then hears "Awake"; CallLuaHandler holds no instance and reaches one through its
 * actor.
 */
#include "lua/behaviours/lua_behaviour.h"

#include "engine/canvas/debug_overlay.h"
#include "engine/canvas/input/pointer_router.h"

namespace lua {

void LuaBehaviour::OnCreate() {
  // Makes the instance if there is none and pushes its parameters, so "Awake" can already read
  // them.
  ClassBehaviour::OnCreate();
  CallLua("Awake");
}

void LuaBehaviour::OnDestroy() {
  // Set before the base class calls the script's "OnDestroy", so that IsDestroy already reads true
  // there.
  mIsDestroy = true;
  ClassBehaviour::OnDestroy();
}

void LuaBehaviour::OnButtonClick() {
  // With a button named "Buy" selected, this calls the Lua function "Buy"; with nothing selected
  // it calls none.
  if (const auto selected = Service<PointerRouter>().Selected()) CallLua(selected->Name());
}

void LuaBehaviour::Describe(Type<LuaBehaviour>& type) {
  type.Base<ClassBehaviour>()
      .Property("IsDestroy", &LuaBehaviour::IsDestroy)
      .Method("CallLua",
              [](LuaBehaviour& self, std::string name, Rest args) { return self.CallLua(name, args.values); })
      .Method("OnToggleValueChange", &LuaBehaviour::OnToggleValueChange)
      .Method("OnScrollValueChanged", &LuaBehaviour::OnScrollValueChanged)
      .Method("OnButtonClick", &LuaBehaviour::OnButtonClick)
      // Bodies and colliders are not scene objects, so whoever steps them sends these to the objects they stand for.
      .Method("OnTriggerEnter", [](LuaBehaviour& self, Value other) { self.CallLua("OnTriggerEnter", {&other, 1}); })
      .Method("OnTriggerExit", [](LuaBehaviour& self, Value other) { self.CallLua("OnTriggerExit", {&other, 1}); })
      .Method("OnControllerColliderHit",
              [](LuaBehaviour& self, Value hit) { self.CallLua("OnControllerColliderHit", {&hit, 1}); });
}

void LuaUpdateBehaviour::OnCreate() {
  DebugOverlay::Pass().Add(this, &LuaUpdateBehaviour::OnGUI);
  LuaBehaviour::OnCreate();
}

void LuaUpdateBehaviour::OnGUI() {
  // The call comes from the overlay, so whether the component is running is asked here.
  if (IsRunning()) CallLua("OnGUI");
}

void CallLuaHandler::Call(const Value& value) {
  if (!luaCallbackName.empty()) SafeCallLua(actor, luaCallbackName, {&value, 1});
}

void CallLuaHandler::SafeCallLua(const Ref<LuaBehaviour>& actor, const std::string& funcName, Arguments args) {
  // Only the actor is checked: a Lua error still reaches the caller, and the function's result is
  // dropped.
  if (actor) actor->CallLua(funcName, args);
}

void CallLuaHandler::Describe(Type<CallLuaHandler>& type) {
  using Self = CallLuaHandler;
  type.Base<Component>()
      .Field("actor", &Self::actor)
      .Field("luaCallbackName", &Self::luaCallbackName)
      .Method("Call", &Self::Call)
      .Method("CallParamString", [](Self& self, std::string text) { self.Call(text); })
      .Method("CallParamInt", [](Self& self, int number) { self.Call(number); })
      .Method("CallParamFloat", [](Self& self, float number) { self.Call(number); })
      .Static("SafeCallLua",
              [](Ref<LuaBehaviour> actor, std::string name, Rest args) { SafeCallLua(actor, name, args.values); });
}

void TestUpdateBehaviour::OnCreate() {
  ClassBehaviour::OnCreate();
  CallLuaFun("Awake");
}

}  // namespace lua

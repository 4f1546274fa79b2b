/*
 * Makes the scripting types known under the names that scripts use, in one call to
 * RegisterLuaTypes. The two libraries come first, then the bridge types, the behaviours and the
 * sockets. A type derived from another in this list comes after its base, as LuaUpdateBehaviour
 * does after LuaBehaviour.
 */
#include "lua/types.h"

#include "lua/behaviours/lua_behaviour.h"
#include "lua/behaviours/trigger_relay.h"
#include "lua/bridge/event_handle.h"
#include "lua/bridge/host_array.h"
#include "lua/classes/class_lua_global.h"
#include "lua/library/library.h"
#include "lua/library/mono_extension.h"
#include "lua/socket/tcp.h"

namespace lua {

void RegisterLuaTypes() {
  RegisterMathLibrary();
  RegisterSystemLibrary();
  Register<EventHandle>("Event");
  Register<HostArray>("HostArray");
  Register<MonoExtension>("MonoExtension");
  AddExtensionClass("MonoExtension");

  using Kind = ClassLuaParamType;
  // The names are spelled out by hand, so a new enumerator of ClassLuaParamType needs its own row
  // here to get one.
  RegisterEnum<Kind>("ClassLuaParamType", {{"None", Kind::None},
                                           {"Int", Kind::Int},
                                           {"Float", Kind::Float},
                                           {"Boolean", Kind::Boolean},
                                           {"Array", Kind::Array},
                                           {"String", Kind::String},
                                           {"Enum", Kind::Enum},
                                           {"Ref", Kind::Ref},
                                           {"OrbelObject", Kind::OrbelObject}});
  Register<ClassLuaParam>("ClassLuaParam");
  Register<ClassLuaGlobal>("ClassLuaGlobal");
  Register<ClassBehaviour>("ClassBehaviour");
  Register<LuaBehaviour>("LuaBehaviour");
  RegisterDerived<LuaUpdateBehaviour, LuaBehaviour>("LuaUpdateBehaviour");
  Register<CallLuaHandler>("CallLuaHandler");
  Register<TriggerRelay>("TriggerRelay");
  RegisterDerived<TestUpdateBehaviour, ClassBehaviour>("TestUpdateBehaviour");
  RegisterDerived<TestLoad, Component>("TestLoad");

  Register<Tcp>("Tcp");
  // Unlike Tcp, Manager declares no Describe, so the singleton's description is passed in as a
  // function.
  Register<Manager>("Socket.Manager", [](auto& type) { Manager::DescribeSingleton(type); });
}

}  // namespace lua

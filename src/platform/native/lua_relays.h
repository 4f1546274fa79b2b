// Components that pass a native message straight to a function of a Lua class.
#pragma once

#include "framework/common/singleton.h"
#include "lua/behaviours/lua_behaviour.h"
#include "platform/prelude.h"

namespace platform {

/// For {"returnFunStr": name, "data": anything}, calls that function with the data as text. Any failure is logged.
void RelayToLua(const Ref<lua::LuaBehaviour>& tab, const std::string& message);

/// Adds a `Behaviour` beside itself, which holds the Lua class.
template <class Self, class Behaviour>
class LuaRelay : public framework::Singleton<Self> {
 public:
  void AddLuaClass(const std::string& name) {
    if (tab) tab->AttachLuaClass(name);
  }

 protected:
  static Type<Self>& DescribeRelay(Type<Self>& type) {
    return Self::DescribeSingleton(type).Method("AddLuaClass", &LuaRelay::AddLuaClass);
  }

  void OnCreate() override {
    framework::Singleton<Self>::OnCreate();
    tab = this->GetObject().template Add<Behaviour>();
  }

  Ref<Behaviour> tab;
};

class JavaReciveLuaMgr : public lua::LuaBehaviour {};
class ObjectCReceiveLuaMgr : public lua::LuaBehaviour {};

class JavaReceiveMgr : public LuaRelay<JavaReceiveMgr, JavaReciveLuaMgr> {
 public:
  void ReceiveJava(const std::string& message) { RelayToLua(tab, message); }

  static void Describe(Type<JavaReceiveMgr>& type) {
    DescribeRelay(type).Method("ReceiveJava", &JavaReceiveMgr::ReceiveJava);
  }
};

class ObjectCReceiveMgr : public LuaRelay<ObjectCReceiveMgr, ObjectCReceiveLuaMgr> {
 public:
  void ReceiveObjectC(const std::string& message) { RelayToLua(tab, message); }

  static void Describe(Type<ObjectCReceiveMgr>& type) {
    DescribeRelay(type).Method("ReceiveObjectC", &ObjectCReceiveMgr::ReceiveObjectC);
  }
};

}  // namespace platform

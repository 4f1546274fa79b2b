#include "lua/classes/class_lua_env.h"

#include "lua/classes/class_lua_global.h"

namespace lua {

Value LuaFun::operator()(const std::shared_ptr<LuaTable>& self, Arguments args) const {
  const Callback function = m_function;  // The call may drop whatever holds this.
  if (!function) return {};
  ValueList all;
  all.reserve(args.size() + 1);
  all.emplace_back(self.get());
  all.insert(all.end(), args.begin(), args.end());
  return function->Call(all);
}

ClassLuaEnv::ClassLuaEnv(std::string className) : mLuaClassName(std::move(className)) { InitClass(); }

ClassLuaEnv::ClassLuaEnv(const std::string& script, std::string fileName)
    : mLuaClassName(ClassLuaGlobal::Get()->LoadClass(script)), mFileName(std::move(fileName)) {
  InitClass();
}

void ClassLuaEnv::InitClass() {
  const Ref<ClassLuaGlobal> global = ClassLuaGlobal::Get();
  mState = global->State();
  mTable = global->NewClass(mLuaClassName);
}

const std::shared_ptr<LuaTable>& ClassLuaEnv::Instance() const {
  if (!mTable) throw LuaError("There is no instance of the Lua class \"{}\"", mLuaClassName);
  return mTable;
}

void ClassLuaEnv::PushParam(const ClassLuaParam& param) {
  const Value value = param.Cast();
  if (!value.IsNil() || param.ParamType() == ClassLuaParamType::Ref) SetField(param.name, value);
}

Value ClassLuaEnv::CallLuaFun(std::string_view funName, Arguments args) {
  auto cached = mFunCaches.find(funName);
  if (cached == mFunCaches.end()) {
    cached = mFunCaches.emplace(funName, Instance()->GetAs<LuaFun>(std::string(funName))).first;
  }
  return cached->second(mTable, args);
}

void ClassLuaEnv::Dispose() {
  mFunCaches.clear();
  mTable = nullptr;
}

}  // namespace lua

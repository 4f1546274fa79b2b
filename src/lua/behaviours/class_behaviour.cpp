/*
 * Creates, feeds and ends the single Lua class instance that a component holds in mEnv. An
 * instance comes from the asset, a class name or a script, and each way goes through Adopt, which
 * sets the standard fields before mEnv changes. Events reach the script through CallLuaFun, which
 * hands errors to ScriptErrors, while DestroyEnv gives the script a last call before the instance
 * is disposed of.
 */
#include "lua/behaviours/class_behaviour.h"

#include "lua/behaviours/script_errors.h"

#include "engine/core/afterwards.h"

#include "engine/core/text/strings.h"
#include "lua/classes/class_lua_lexer.h"

namespace lua {

void ClassBehaviour::OnCreate() {
  if (!mEnv) InitLuaEnv();
}

void ClassBehaviour::InitLuaEnv() {
  if (!mLuaCode || IsBlank(mLuaCode->text) || IsBlank(mLuaCode->name)) return;
  Adopt(std::make_shared<ClassLuaEnv>(ClassLuaLexer::TrimExtension(mLuaCode->name)));
  // Reads mEnv, so it must follow Adopt.
  PushParams();
}

void ClassBehaviour::Adopt(std::shared_ptr<ClassLuaEnv> env) {
  // This throws for a class that does not exist; it is then reported once, and not again at every event.
  SetOrbelFields(*env);
  mEnv = std::move(env);
}

void ClassBehaviour::SetOrbelFields(ClassLuaEnv& env) {
  env.SetField("gameObject", &GetObject());
  env.SetField("transform", &GetObject());
  env.SetField("this", this);
}

std::shared_ptr<LuaTable> ClassBehaviour::GetLuaInstance() {
  if (!mEnv) InitLuaEnv();
  return mEnv ? mEnv->Table() : nullptr;
}

// GetLuaInstance runs first and may create the instance, so mEnv is set whenever the middle part
// reads it.
std::string ClassBehaviour::GetClassName() { return GetLuaInstance() ? mEnv->GetClassName() : std::string(); }

void ClassBehaviour::AttachLuaClass(const std::string& className) {
  DestroyEnv();
  Adopt(std::make_shared<ClassLuaEnv>(className));
  CallLuaFun("Awake");
}

void ClassBehaviour::AddLuaScript(const std::string& script) {
  DestroyEnv();
  Adopt(std::make_shared<ClassLuaEnv>(script, GetObject().Name()));
}

void ClassBehaviour::DestroyEnv() {
  const auto env = mEnv;
  if (!env || std::exchange(mEnding, true)) return;
  AfterwardsToo([&] { env->CallLuaFun("OnDestroy"); },
                [&] {
                  env->Dispose();
                  // If "OnDestroy" has attached another class, mEnv already holds the new
                  // instance, which must stay; only the one that was ended is cleared.
                  if (mEnv == env) mEnv = nullptr;
                  mEnding = false;
                });
}

Value ClassBehaviour::CallLuaFun(std::string_view funName, Arguments args) {
  const auto env = mEnv;  // The function may replace its own instance.
  // CountedLuaError is itself a LuaError, so its handler comes first; otherwise an error passing
  // through nested behaviours would be counted again by each of them.
  try {
    return env ? env->CallLuaFun(funName, args) : Value();
  } catch (const CountedLuaError&) {
    throw;  // From a behaviour that this one called.
  } catch (const LuaError& error) {
    ScriptErrors::Pass(error, *this);
  }
}

void ClassBehaviour::PushFieldToLua(const std::string& key, const Value& value) {
  // Does not create the instance, unlike GetLuaInstance: a field pushed too early is logged and
  // dropped.
  if (const auto env = mEnv) return env->SetField(key, value);
  Log::Error("ClassLuaEnv not initiated");
}

void ClassBehaviour::PushParams() {
  const auto env = mEnv;
  if (!env) return;
  // Walks a copy, so that SetLuaParams may replace the list while a parameter is being pushed.
  for (const ClassLuaParam& param : std::vector(mLuaParams)) {
    if (param.name.empty()) {
      Log::Error("error: try push null parameter to lua");
    } else {
      env->PushParam(param);
    }
  }
}

void ClassBehaviour::Describe(Type<ClassBehaviour>& type) {
  using Self = ClassBehaviour;
  type.Base<Component>()
      .Field("LuaCode", &Self::mLuaCode)
      .Field("mLuaParams", &Self::mLuaParams)
      .Method("GetLuaParams", [](Self& self) { return self.mLuaParams; })
      .Method("SetLuaParams",
              [](Self& self, std::vector<ClassLuaParam> params) { self.mLuaParams = std::move(params); })
      .Method("GetLuaInstance", &Self::GetLuaInstance)
      .Method("IsInitiated", &Self::IsInitiated)
      .Method("GetClassName", &Self::GetClassName)
      .Method("AttachLuaClass", &Self::AttachLuaClass)
      .Method("PushFieldToLua", &Self::PushFieldToLua)
      .Method("PushParams", &Self::PushParams);
}

}  // namespace lua

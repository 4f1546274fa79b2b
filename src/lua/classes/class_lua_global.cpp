#include "lua/classes/class_lua_global.h"

#include "engine/assets/assets.h"
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"
#include "lua/classes/class_lua_lexer.h"

namespace lua {
namespace {

struct Current {
  Ref<ClassLuaGlobal> instance;
};

/// Enough of a script that failed to load to tell which it is: its error names the line.
std::string Opening(const std::string& script) {
  constexpr int kLines = 10;
  size_t end = 0;
  for (int line = 0; line < kLines && end != script.npos; ++line) end = script.find('\n', end + (line > 0));
  if (end == script.npos) return script;
  const auto more = std::count(script.begin() + static_cast<ptrdiff_t>(end), script.end(), '\n');
  return fmt::format("{}\n… ({} more lines)", script.substr(0, end), more);
}

}  // namespace

Ref<ClassLuaGlobal> ClassLuaGlobal::Get(bool create) {
  Ref<ClassLuaGlobal>& instance = Service<Current>().instance;
  if (!instance && create) {
    const auto object = SceneObject::Create("ClassLuaGlobal");
    object->KeepAcrossScenes();
    instance = object->Add<ClassLuaGlobal>();
  }
  return instance;
}

bool ClassLuaGlobal::Delete() {
  const Ref<ClassLuaGlobal> instance = Get(false);
  if (!instance) return false;
  instance->mLuaEnv->Tick();
  instance->GetObject().DestroyNow();
  return true;
}

void ClassLuaGlobal::InitLuaEnv() {
  mLuaEnv = LuaState::Open();
  mLuaEnv->Run(GetLanguageLua(), "language.lua");
}

std::string ClassLuaGlobal::GetLanguageLua() {
  const auto asset = Assets::BuiltIn<TextAsset>("language.lua");
  return asset ? asset->text : std::string();
}

Routine ClassLuaGlobal::CoTickLuaEnv() {
  while (true) {
    co_await Seconds(1);
    mLuaEnv->Tick();
  }
}

std::string ClassLuaGlobal::LoadLua(const std::string& script) {
  if (IsBlank(script)) {
    Log::Error("class lua load error : script empty");
    return {};
  }
  try {
    const ClassLuaLexer lexer(script);
    PushClass(lexer);
    return lexer.GetLuaClassName();
  } catch (const ClassLuaSyntaxError&) {
    ExecuteString(script);
    return {};
  } catch (const std::exception& error) {
    Log::Error(error.what());
    Log::Error(Opening(script));
    throw;
  }
}

void ClassLuaGlobal::BulkLoadClass(const std::vector<std::string>& scripts) {
  for (const std::string& script : scripts) LoadLua(script);
}

void ClassLuaGlobal::PushClass(const ClassLuaLexer& lexer) {
  const std::string& name = lexer.GetLuaClassName();
  // Blank lines stand for those dropped, so that errors give the file's own line numbers.
  mLuaEnv->Run(std::string(lexer.DroppedLines(), '\n') + lexer.GetScript(), name);
  ValueList args{mLuaEnv->Globals()->Get(name), name};
  if (!lexer.GetBaseClassName().empty()) args.push_back(lexer.GetBaseClassName());
  CallGlobal("RegClass", args);
}

std::shared_ptr<LuaTable> ClassLuaGlobal::NewClass(const std::string& className, Arguments args) {
  ValueList all{className};
  all.insert(all.end(), args.begin(), args.end());
  const Value instance = CallGlobal("NewClass", all);
  return dynamic_cast<LuaTable*>(instance.GetObject()) ? FromValue<std::shared_ptr<LuaTable>>(instance) : nullptr;
}

Value ClassLuaGlobal::CallGlobal(const std::string& function, Arguments args) {
  const auto callback = mLuaEnv->Globals()->GetAs<Callback>(function);
  if (!callback) throw LuaError("language.lua does not define {}", function);
  return callback->Call(args);
}

void ClassLuaGlobal::OpenDebug() {
  try {
    ExecuteString(ReadTextFile(Folders::Packaged() / "../luaDebugConfig.txt"));
  } catch (const Error&) {
    return;  // The file is a developer's, and seldom there: whatever is wrong with it is left alone.
  }
}

void ClassLuaGlobal::Describe(Type<ClassLuaGlobal>& type) {
  type.Base<Component>()
      .Static("Get", &ClassLuaGlobal::Get, {true})
      .Method("LoadClass", &ClassLuaGlobal::LoadClass)
      .Method("ExecuteString", &ClassLuaGlobal::ExecuteString);
}

}  // namespace lua

#include "lua/classes/class_lua_linker.h"

#include "engine/core/text/strings.h"
#include "lua/classes/class_lua_lexer.h"

namespace lua {

void ClassLuaLinker::AddScript(const std::string& script) {
  try {
    // The names are made of word characters, so they cannot break out of the text.
    const ClassLuaLexer lexer(script);
    const std::string& base = lexer.GetBaseClassName();
    AppendScript(script,
                 fmt::format("RegClass({0},'{0}'{1})", lexer.GetLuaClassName(), base.empty() ? "" : ",'" + base + "'"));
  } catch (const ClassLuaSyntaxError&) {
    mNoClassLuaScripts.push_back(script);
  }
}

void ClassLuaLinker::AppendScript(std::string_view content, std::string_view cmd) {
  mSb += fmt::format("\n{}\n{}{}", content, cmd, cmd.empty() ? "" : "\n");
}

std::vector<std::string> ClassLuaLinker::GetLinkedScripts() const {
  std::vector<std::string> scripts = mNoClassLuaScripts;
  scripts.push_back(mSb);
  return scripts;
}

void ClassLuaScriptLoader::ForEach(const std::function<void(const std::string&)>& visit) {
  for (std::string script = GetNextScript(); !IsBlank(script); script = GetNextScript()) visit(script);
}

}  // namespace lua

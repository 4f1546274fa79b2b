// The header of a class script, as the loader reads it before the script joins the others in one chunk. A script that
// Lua can compile, and after which a statement may follow, must still compile once it is joined with its registration.
#include <lua.hpp>

#include "lua/classes/class_lua_lexer.h"
#include "lua/classes/class_lua_linker.h"
#include "lua/classes/class_lua_param.h"
#include "tests/fuzz/fuzz.h"

namespace {

bool Compiles(std::string_view chunk) {
  lua_State* state = luaL_newstate();
  const bool compiles = luaL_loadbufferx(state, chunk.data(), chunk.size(), "fuzz", "t") == LUA_OK;
  lua_close(state);
  return compiles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(fuzz::Text(data, size));
  lua::ClassLuaLexer::TrimExtension(script);
  fuzz::Refused([&] {
    lua::ClassLuaLexer lexer(script);
    for (const lua::FieldToken& field : lexer.GetScriptFields()) {
      FUZZ_CHECK(!field.GetFieldName().empty() && !field.GetFieldType().empty());
      lua::ClassLuaParam::ConvertFieldType(field.GetFieldType());
    }
  });
  lua::ClassLuaLinker linker;
  linker.AddScript(script);
  if (Compiles(script + "\nlocal _ = 0")) {
    for (const std::string& linked : linker.GetLinkedScripts()) FUZZ_CHECK(Compiles(linked));
  }
  return 0;
}

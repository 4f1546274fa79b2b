// The fixture of tests that drive the module as a script does.
#pragma once

#include "lua/classes/class_lua_global.h"
#include "tests/packing/content_test.h"

namespace support {

class ScriptTest : public ContentTest {
 protected:
  /// Gives what the chunk returns. A failed `assert` throws.
  static engine::Value Lua(const std::string& source) { return lua::ClassLuaGlobal::Get()->ExecuteString(source); }

  /// Runs the chunk as a routine, to its end. What goes wrong in it fails the test.
  void RunScript(const std::string& source) {
    Lua("ended = false SceneObject.Create('Script'):Add(LuaBehaviour):StartRoutine(function() "
        "local ok, why = pcall(function() " +
        source + "\nend) ended = ok or tostring(why) end)");
    ASSERT_TRUE(AwaitOutside([] { return Lua("return ended") != false; }, kFrameSeconds / 10));
    const engine::Value outcome = Lua("return ended");
    if (const auto* why = outcome.If<std::string>()) ADD_FAILURE() << *why;
  }
};

}  // namespace support

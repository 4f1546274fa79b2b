// What scripts cost in a frame.
#include <benchmark/benchmark.h>

#include "lua/behaviours/lua_behaviour.h"
#include "lua/classes/class_lua_global.h"
#include "module/types.h"

namespace {

using namespace engine;

/// A thousand behaviours that each set a position.
void LuaUpdate(benchmark::State& state) {
  Engine engine;
  module::RegisterTypes();
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class Mover
    Mover = {x = 0}
    function Mover:Update()
      self.x = self.x + 1
      self.transform.localPosition = Vec3(self.x, 0, 0)
    end)");
  for (int i = 0; i < 1000; ++i) SceneObject::Create("Mover")->Add<lua::LuaUpdateBehaviour>()->AttachLuaClass("Mover");
  for (auto _ : state) engine.RunFrame();
}
BENCHMARK(LuaUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

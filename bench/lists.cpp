// What scrolling a list that Lua fills costs in a frame, however long it is.
#include <benchmark/benchmark.h>

#include "engine/canvas/canvas.h"
#include "lua/classes/class_lua_global.h"
#include "module/types.h"
#include "ui/lists/infinity_scroll_view.h"

namespace {

using namespace engine;

/// The gallery's rows, of three heights, pass at one a frame, and each is measured as it comes into view.
void ListScroll(benchmark::State& state) {
  Engine engine;
  module::RegisterTypes();
  for (const std::string script : {"GalleryPage", "RankRow"}) {
    lua::ClassLuaGlobal::Get()->LoadClass(Assets::Get<TextAsset>("default/Lua/Gallery/" + script)->text);
  }
  const auto canvas = SceneObject::Create("Canvas");
  canvas->Add<Canvas>();
  const auto list = SceneObject::Create("List", canvas)->Add<ui::InfinityScrollView>();
  list->Parameters.itemPrefab = Assets::Get<Template>("default/Gallery/parts/rank_row")->InstantiateInactive(canvas);
  const int count = static_cast<int>(state.range(0));
  list->SetCount(count);
  engine.RunFrame();

  int frame = 0;
  for (auto _ : state) {
    const int row = frame++ % count;
    list->MarkItemSizeChange(std::min(row + 12, count - 1));
    list->JumpTo({row});
    engine.RunFrame();
  }
  state.counters["rows"] = list->VisibleItemsCount();
}
BENCHMARK(ListScroll)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

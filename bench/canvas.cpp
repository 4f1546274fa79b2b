// A busy screen: 300 images of one atlas and 50 texts of one font, interleaved as cards.
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/layout_groups.h"
#include "engine/canvas/text/text.h"
#include "engine/render/graphics.h"
#include "module/types.h"

namespace {

using namespace engine;

constexpr int kCards = 50;
// Drawn one by one, the 300 images and 50 texts would take 350 calls, so staying within this needs
// them batched.
constexpr int kMostDrawCalls = 10;

// Gives the text back so that the caller can change it later; CanvasFrame keeps just the last
// card's.
Ref<Text> AddCard(const Ref<SceneObject>& grid, int number) {
  const auto atlas = Assets::Get<SpriteAtlas>("kit/controls");
  const Ref<SceneObject> card = SceneObject::Create("Card", grid);
  card->Add<Image>()->SetSprite(atlas->Find("card"));
  const Ref<Text> text = SceneObject::Create("Text", card)->Add<Text>();
  text->SetText(fmt::format("Table {}", number));
  text->SetOutline(2);
  for (int i = 0; i < 5; ++i) {
    const Ref<Image> badge = SceneObject::Create("Badge", card)->Add<Image>();
    badge->SetSprite(atlas->Find("badge"));
    badge->Frame().SetSize({20, 20});
    // With i from 0 to 4, x is -44, -22, 0, 22 and 44: a centred row, with 2 between badges that
    // are 20 wide.
    badge->Frame().SetOffset({22 * (i - 2), -16});
  }
  return text;
}

/// A whole frame, drawn to the end. With `changing`, one text is another in every frame.
void CanvasFrame(benchmark::State& state) {
  const bool changing = state.range(0);
  Engine engine;
  module::RegisterTypes();
  Graphics::Open();
  const Ref<SceneObject> grid = SceneObject::Create("Canvas");
  grid->Add<Canvas>();
  grid->Add<GridLayout>()->cell = {128, 144};
  Ref<Text> last;
  for (int i = 0; i < kCards; ++i) last = AddCard(grid, i);
  // An untimed first frame takes the initial layout, so that it counts neither in the times nor in
  // the work measured below.
  engine.RunFrame();
  Graphics::Draw();

  // WorkDone is a running total, so the loop's share is a difference.
  const int64_t workBefore = Layout::WorkDone();
  for (auto _ : state) {
    if (changing) last->SetText(std::to_string(Clock::Frame()));
    engine.RunFrame();
    Graphics::Draw();
  }
  const int64_t work = Layout::WorkDone() - workBefore;
  state.counters["draw_calls"] = Graphics::DrawCalls();
  // Divided by the iterations: 30 layouts over 10 frames show as 3.
  state.counters["layouts"] = benchmark::Counter(work, benchmark::Counter::kAvgIterations);
  if (Graphics::DrawCalls() > kMostDrawCalls) state.SkipWithError("too many draw calls");
  // A changed text is expected to cause work, so this is checked for the still case alone.
  if (!changing && work > 0) state.SkipWithError("a still frame was laid out again");
}
BENCHMARK(CanvasFrame)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

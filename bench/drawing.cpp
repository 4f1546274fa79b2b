// What a frame costs to draw. Times are on the wall clock, because the software rasteriser has threads of its own.
#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"
#include "engine/render/world/shapes.h"
#include "engine/scene/template.h"

namespace {

using namespace engine;

std::shared_ptr<Texture> Noise(int width, int height, uint8_t alpha, int reductions) {
  Bitmap pixels(width, height);
  for (Pixel& pixel : pixels.Pixels()) pixel = {static_cast<uint8_t>(Random::Int(0, 256)), 128, 64, alpha};
  return std::make_shared<Texture>(std::move(pixels), Sampling{.reductions = reductions});
}

Ref<SceneObject> Build(std::string_view json) { return Template::Parse("bench", json)->Instantiate(); }

/// One unit is 400 pixels at 1280 x 720, and pictures are as the packer makes them.
void AddPicture(Vec2 pixels, uint8_t alpha, int order, Vec3 position = Vec3(0)) {
  const Ref<WorldSprite> picture = SceneObject::Create("Picture")->Add<WorldSprite>();
  picture->GetObject().SetPosition(position);
  picture->sprite =
      std::make_shared<Sprite>(Noise(ToInt(2 * pixels.x), ToInt(2 * pixels.y), alpha, pixels.y < 400 ? 12 : 0));
  picture->sprite->pixelsPerUnit = 800;
  picture->sortingOrder = order;
}

/// The fill of a match: an opaque floor, a blended table, sixteen balls with shadows, and a HUD.
void TableFrame(benchmark::State& state) {
  Engine engine;
  RegisterRenderTypes();
  Screen::SetSize(state.range(0), state.range(1));
  Graphics::Open();
  Build(R"({"position": [0, 0, -5], "Camera": {"orthographic": true, "halfHeight": 0.9}, "Light": {}})");
  AddPicture({1600, 720}, 255, 0);
  AddPicture({1040, 580}, 250, 1);
  for (int index = 0; index < 16; ++index) {
    const Ref<SceneObject> ball = Build(R"({"scale": 0.08, "Model": {"shape": "quad", "sortingOrder": 3,
                                            "material": {"builtIn": "ball", "depthTest": true, "depthWrite": true}}})");
    ball->SetPosition({index * 0.12f - 0.9f, index % 4 * 0.2f - 0.3f, 0});
    ball->Get<Model>()->Overrides().Set("_MainTex", Noise(256, 128, 255, 12));
    AddPicture({44, 44}, 128, 2, ball->Position());
  }
  DrawList hud;
  const DrawState atlas{Noise(1024, 1024, 200, 2)};
  for (int index = 0; index < 40; ++index) {
    hud.AddRect(atlas, {index % 20 * 64.f, index / 20 * 650.f, 64, 64}, {0, 0, 0.125f, 0.125f}, kWhite);
  }
  const Mat4 toScreen = Compose(Vec3(0), Quat(), Vec3(Screen::Height() / 720.f));
  PlacingLists().Add(Owner::Nobody(), [&](auto& placements) { placements.push_back({&hud, {}, toScreen}); });

  Graphics::Draw();
  for (auto _ : state) Graphics::Draw();
  state.counters["draw calls"] = Graphics::DrawCalls();
}
BENCHMARK(TableFrame)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

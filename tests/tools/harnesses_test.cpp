/*
 * Tests the small harness components by building each from a JSON template and then working it
 * with keys, frames or direct calls. What a component did is read from its fields, from the log,
 * or from a recorder that the test puts in place of the real receiver. Some tests run no frames,
 * and so also require that the result is there as soon as the object is built.
 */
#include "tools/harnesses.h"

#include "tests/drawing/drawing_test.h"
#include "tests/packing/script_test.h"
#include "tools/outlines.h"

namespace tools {
namespace {

using Harnesses = support::ScriptTest;

TEST_F(Harnesses, KeysCaptureTheScreenAndPauseTheClock) {
  Graphics::Open();
  const auto object =
      Build(R"({"Camera": {"background": "#ff0000"}, "TestScreenCapture": {}, "TestEditorBackRun": {}})");
  for (const char key : {'s', 'd', 'a'}) PressKey(Key{key});
  // Column 1385 lies beyond the 1280 pixels of texture2D, so the two captures must differ in size.
  EXPECT_THAT(object->Get<TestScreenCapture>()->texture->Pixels().At(1385, 639), support::Shows("#ff0000"));
  EXPECT_EQ(object->Get<TestScreenCapture>()->texture2D->Size(), Vec2(1280, 720));
  EXPECT_EQ(Clock::Scale(), 0);
  PressKey(Key{'z'});
  // Nothing took the error log earlier, so this list covers all four keys and must hold no other
  // error.
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::ElementsAre("isPause: true", "isPause: false"));
}

TEST_F(Harnesses, AnEmoteIsPlayedBetweenItsMarkers) {
  for (const char* name : {"ResMgr", "Configs", "InteractiveEmoji"}) {
    // Each of the three Lua classes gets the same Show, which stores the x of its third argument
    // in the global aimedAt. The doubled braces are fmt's escape for single ones.
    lua::ClassLuaGlobal::Get()->LoadClass(
        fmt::format("---@class {0}\n{0} = {{Show = function(_, _, to) aimedAt = to.x end}}", name));
  }
  const auto object = Build(R"({"TestInteractiveEmoji": {"emoji": "Emote"}, "children": [
    {"name": "Emote"}, {"position": [0, 0, -10], "Camera": {}}]})");
  object->Get<TestInteractiveEmoji>()->OnEdited();
  RunFor(1.1);
  // The marker is moved after the setup, so the 3 read below shows that the emote aims at its
  // present place.
  object->At("EndPos")->SetPosition({3, 0, 0});
  PressKey(Key{'p'});
  EXPECT_NEAR(FromValue<float>(Lua("return aimedAt")), 3, 1e-3);
}

TEST_F(Harnesses, SlidesComeRoundInTurn) {
  const auto object = Build(R"({"TextureImage": {}, "UISlideTexture": {}, "TestUISlide": {"slide": ".", "wait": 2}})");
  // The widths tell the textures apart: the slide on show is known by its width alone.
  for (const int width : {1, 2, 3})
    object->Get<TestUISlide>()->textures.push_back(std::make_shared<Texture>(Bitmap(width, 1)));
  RunFor(2);
  // The checks fall at 2, 5, 8 and 11 seconds, and the fourth expects the first slide again.
  for (const int width : {1, 2, 3, 1}) {
    EXPECT_EQ(object->Get<TextureImage>()->GetTexture()->Width(), width);
    RunFor(3);
  }
}

TEST_F(Harnesses, TheCurveRunsFromTheOriginToItsEnd) {
  const auto line = Build(R"({"WorldLine": {}, "TestBezier": {"lineRenderer": "."}})")->Get<WorldLine>();
  EXPECT_EQ(line->points.front(), Vec3(0));
  EXPECT_NEAR(distance(line->points.back(), Vec3(6, 0, 0)), 0, 0.01);
}

TEST_F(Harnesses, OutlinesHaveTheirObjectsSize) {
  // Boils a drawing down to one number: the lengths of its lines, the radii of its spheres and the
  // z sizes of its boxes, added up.
  struct Ruler : IDebugDraw {
    void Line(Vec3 from, Vec3 to, Color) override { length += distance(from, to); }
    void Sphere(Vec3, float radius, bool, Color) override { length += radius; }
    void Box(Vec3, Vec3 size, Color) override { length += size.z; }
    float length = 0;
  };
  // The circle's 6.2117 is the outline of a regular twelve-sided polygon of radius 1, 24 *
  // sin(15°), and not the 6.2832 of a true circle.
  const std::pair<const char*, float> cases[] = {{"GizmosLine", 7}, {"GizmosNode", 1},  {"GizmosSphere", 1},
                                                 {"GizmosQuad", 3}, {"GizmosCube", 40}, {"GizmosCircle", 6.2117f}};
  for (const auto& [name, length] : cases) {
    Ruler ruler;
    Build(fmt::format(R"({{"scale": [2, 3, 5], "rotation": [20, 30, 0], "{}": {{}}}})", name))
        ->Get<Outline>()
        ->DrawSelected(ruler);
    EXPECT_NEAR(ruler.length, length, 1e-3) << name;
  }
}

}  // namespace
}  // namespace tools

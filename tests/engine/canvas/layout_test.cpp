/*
 * Builds small layouts from JSON on a root canvas and compares the rectangles in whole screen
 * pixels, with y counted from the bottom. The design size is 1280 x 720, so a screen of that size
 * shows one unit per pixel and a larger one scales the canvas. Several expectations follow a
 * change directly, with no frame run by the test in between.
 */
#include "engine/canvas/layout/layout.h"

#include "engine/canvas/text/text.h"
#include "engine/render/screen.h"
#include "engine/render/world/camera.h"
#include "tests/engine/canvas/screen_test.h"

namespace engine {
namespace {

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, AnchorsPlaceARectangleAndItsCopy) {
  // The pivot goes with the anchor: centred, x is 640 + 10 - 100 / 2 = 600, while at the top left
  // y is 720 - 20 - 40 = 660. Four margins mean left, top, right and bottom, so [1, 2, 3, 4]
  // leaves 1276 x 714 at (1, 4).
  const std::pair<const char*, Rect> cases[] = {
      {R"("position": [10, 20], "RectTransform": {"size": [100, 40]})", {600, 360, 100, 40}},
      {R"("position": [10, -20], "RectTransform": {"anchor": "top-left", "size": [100, 40]})", {10, 660, 100, 40}},
      {R"("RectTransform": {"size": [100, 40], "anchor": "right"}, "position": [-10, 0])", {1170, 340, 100, 40}},
      {R"("RectTransform": {"anchor": "stretch-bottom", "height": 50, "margins": 30})", {30, 0, 1220, 50}},
      {R"("RectTransform": {"margins": [1, 2, 3, 4]})", {1, 4, 1276, 714}},
      {R"("RectTransform": {"anchorMin": [0.25, 0], "anchorMax": [0.5, 0.5]})", {320, 0, 320, 360}},
      {R"("Image": {})", {0, 0, 1280, 720}},
  };
  for (const auto& [json, expected] : cases) {
    Show(fmt::format(R"({{"name": "Plain", "children": [{{"name": "A", {}}}]}})", json));
    EXPECT_EQ(OnScreen("Plain/A"), expected) << json;
    At("Plain/A")->Clone(m_root);
    EXPECT_EQ(OnScreen("A(Clone)"), expected) << json;
  }
}

TEST_F(LayoutTest, AnObjectThatIsMovedStaysWithItsAnchorWhenTheScreenChanges) {
  Show(R"({"name": "A", "RectTransform": {"anchor": "top-right", "size": [100, 40]}})");
  At("A")->SetLocalPosition({600, 300, 0});
  // The top right corner is (640, 360) from the centre, hence the offset. At 2400 x 1080 the scale
  // is the smaller of 1.875 and 1.5, so the canvas is 1600 x 720 and the left edge is at (1600 -
  // 40 - 100) * 1.5 = 2190.
  EXPECT_EQ(At<RectTransform>("A").Offset(), Vec2(-40, -60));
  Screen::SetSize(2400, 1080);
  EXPECT_EQ(At<RectTransform>(".").Size(), Vec2(1600, 720));
  EXPECT_EQ(OnScreen("A"), (Rect{2190, 930, 150, 60}));
}

TEST_F(LayoutTest, ACanvasBeforeACameraCoversTheSamePixels) {
  Screen::SetSize(2400, 1080);
  for (const bool orthographic : {true, false}) {
    Show(
        R"({"name": "A", "position": [20, 10], "RectTransform": {"anchor": "bottom-left", "size": [100, 40]}, "Image": {}})");
    const Ref<Camera> camera = Build(R"({"position": [3, 50, -7], "rotation": [20, 70, 0]})")->Add<Camera>();
    camera->orthographic = orthographic;
    At<Canvas>(".").camera = camera;
    RunFrame();
    EXPECT_EQ(OnScreen("A"), (Rect{30, 15, 150, 60}));
    EXPECT_EQ(Canvas::ObjectAt({35, 20}), At("A"));
    // Pixel 60 is 30 pixels right of the left edge, which is 20 units at a scale of 1.5.
    EXPECT_NEAR(At<RectTransform>("A").ScreenToLocal({60, 45}).x, 20, 0.05);
  }
}

TEST_F(LayoutTest, AWindowBuiltOnItsOwnTakesItsPlaceWhenItIsGivenAParent) {
  Screen::SetSize(2560, 1440);
  Show("");
  Build(R"({"name": "Window", "Canvas": {}, "position": [10, 0], "RectTransform": {"size": [400, 200]}})")
      ->SetParent(m_root);
  // At a scale of 2 the left edge is at (640 + 10 - 200) * 2 = 900.
  EXPECT_EQ(OnScreen("Window"), (Rect{900, 520, 800, 400}));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesGaps) {
  Show(R"({"name": "Row", "RectTransform": {"anchor": "bottom-left", "size": [500, 100]},
           "RowLayout": {"padding": 10, "spacing": 5, "align": "left"}, "children": [
             {"name": "A", "RectTransform": {"size": [100, 40]}},
             {"name": "B", "RectTransform": {"height": 20}, "LayoutItem": {"grow": 1}},
             {"name": "C", "RectTransform": {"size": [50, 60]}}]})");
  EXPECT_EQ(OnScreen("Row/A"), (Rect{10, 30, 100, 40}));
  // Padding, two gaps, A and C take 20 + 10 + 100 + 50 of the 500, and only B grows, so it gets
  // 320. When A is switched off a gap goes with it, which leaves B 425.
  EXPECT_EQ(OnScreen("Row/B"), (Rect{115, 40, 320, 20}));
  EXPECT_EQ(OnScreen("Row/C"), (Rect{440, 20, 50, 60}));
  At("Row/A")->SetActive(false);
  EXPECT_EQ(OnScreen("Row/B"), (Rect{10, 40, 425, 20}));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsTextAndGridAndThenRests) {
  Show(R"({"name": "Column", "RectTransform": {"anchor": "top-left", "width": 210},
           "ColumnLayout": {"stretch": true, "measure": true, "spacing": 4}, "SizeFitter": {}, "children": [
             {"name": "Text", "Text": {"size": 20, "text": "one"}},
             {"name": "Grid", "GridLayout": {"cell": [100, 30], "spacing": [10, 2]}, "children": [
               {"RectTransform": {}}, {"RectTransform": {}}, {"name": "Third", "RectTransform": {}}]}]})");
  // Two cells and their gap just fill the width of 210, so the third cell starts a second row and
  // the grid is 30 + 2 + 30 high.
  EXPECT_EQ(OnScreen("Column"), (Rect{0, 720 - 91, 210, 25 + 4 + 62}));
  At<Text>("Column/Text").SetText("twenty letters or so make a line");
  EXPECT_EQ(OnScreen("Column").height, 50 + 4 + 62);
  EXPECT_EQ(OnScreen("Column/Grid/Third"), (Rect{0, 720 - 116, 100, 30}));

  // A layout that kept marking itself as changed would raise this count even in still frames.
  const int64_t work = Layout::WorkDone();
  RunFrames(3);
  EXPECT_EQ(Layout::WorkDone(), work);
}

}  // namespace
}  // namespace engine

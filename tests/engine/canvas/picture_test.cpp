/*
 * Draws one large scene and compares points, regions and whole pictures. ShowScene sets the screen
 * size, opens graphics if asked, builds the scene, gives the skeleton its bones and clip, and runs
 * a frame; a test must then store a capture in m_picture before it asks Seen for a colour. Other
 * tests compare layout and hits with and without graphics, count draw calls, or work the scene
 * with a mouse from outside.
 */
#include "engine/anim/figures.h"
#include "engine/assets/assets.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "tests/drawing/drawing_test.h"
#include "tests/drawing/virtual_display.h"
#include "tests/engine/canvas/screen_test.h"

namespace engine {
namespace {

using support::Shows;

// The camera sees 7.2 units of height and the canvas has 720, so one world unit is 100 canvas
// units at both tested sizes, and the red sphere is centred on (420, 220). The canvas is 5 from
// the camera, nearer than the spheres. The panel ends at x = -160 + 430 = 270, and the points
// given to Seen are to the right of it.
constexpr std::string_view kScene = R"({"children": [
  {"name": "Camera", "position": [0, 0, -10], "Camera": {"orthographic": true, "halfHeight": 3.6, "background": "#004020"}},
  {"rotation": [40, 35, 0], "Light": {}},
  {"position": [4.2, 2.2, 0], "scale": 1.6, "Model": {"shape": "sphere", "color": "#ff2010",
   "material": {"builtIn": "lit", "blend": "opaque"}}},
  {"position": [5.1, 1.8, 2], "scale": 1.6, "Model": {"shape": "sphere", "color": "#ffe020",
   "material": {"builtIn": "lit", "blend": "opaque"}}},
  {"name": "Canvas", "Canvas": {"camera": "../Camera", "distance": 5}, "children": [
    {"name": "Raised", "position": [380, -80], "RectTransform": {"size": [80, 80]}, "Canvas": {"order": 1},
     "Image": {"color": "#0000ff"}},
    {"name": "Lower", "position": [420, -80], "RectTransform": {"size": [80, 60]}, "Image": {"color": "#ff0000"}},
    {"name": "Veil", "position": [470, -80], "RectTransform": {"size": [60, 40]}, "GraphicGroup": {"alpha": 0.5}, "Image": {}},
    {"name": "Round", "position": [400, -230], "RectTransform": {"size": [120, 120]}, "ShapeMask": {"show": false},
     "Image": {"sprite": "kit/controls/circle", "borderScale": 0}, "children": [
       {"name": "Inner", "RectTransform": {"size": [200, 200]}, "Image": {"color": "#ff00ff"}}]},
    {"name": "Clock", "position": [540, -230], "RectTransform": {"size": [100, 100]},
     "Image": {"color": "#00ffff", "fill": "clockwise", "amount": 0.3}},
    {"name": "Arm", "position": [570, -100], "SkeletonGraphic": {}},
    {"name": "Panel", "template": "kit/panel", "position": [-160, 0], "RectTransform": {"size": [860, 640]}, "children": [
      {"position": [0, -28], "RectTransform": {"anchor": "top"}, "Text": {"text": "Eight Ball 台球 بلياردو", "size": 54,
       "bold": true, "color": "#fff6c0", "gradient": "#ffae20", "outline": 3, "outlineColor": "#5a2c00", "shadow": [0, -4]}},
      {"name": "View", "position": [0, 20], "RectTransform": {"size": [760, 328]}, "Image": {"color": "#000000"},
       "ScrollView": {}, "children": [
        {"name": "Content", "RectTransform": {"anchor": "stretch-top"}, "SizeFitter": {},
         "ColumnLayout": {"padding": 16, "spacing": 12, "stretch": true}, "children": [
          {"Text": {"align": "left", "text": "Pot <color=#ffd040>all seven</color> of your balls and then the <b>black</b>. After a foul your opponent may place the cue ball anywhere. Stake: <sprite name=\"coin\"/> 12,500", "sprites": "kit/icons"}},
          {"Text": {"align": "left", "text": "先将自己的七颗球全部击入袋中，最后击入<b>黑色八号球</b>即可获胜。犯规后，对手可以把母球放在球台上的任意位置。"}},
          {"Text": {"align": "right", "text": "أدخل كراتك السبع ثم الكرة رقم 8 لتفوز بالمباراة. بعد الخطأ يمكن لخصمك وضع الكرة البيضاء في أي مكان على الطاولة (Ball in hand)."}},
          {"Text": {"align": "left", "size": 14, "text": "Small print stays sharp: the quick brown fox jumps over the lazy dog, 0123456789."}},
          {"name": "Bar", "RectTransform": {"height": 20}, "Image": {"color": "#00ff00"}},
          {"name": "Last", "Text": {"size": 90, "text": "CLIPPED"}}]}]},
      {"name": "Slider", "template": "kit/slider", "position": [-200, -230], "Slider": {"value": 0.25}},
      {"name": "Play", "template": "kit/button", "position": [240, -230], "with": {"Text": {"Text": {"text": "Play"}}}}]}]}]})";

// The hand, which carries the coin, starts 60 above the bare shoulder. Half way through the clip
// the shoulder has turned 90 degrees, which takes the hand from (0, 60) to (-60, 0).
constexpr std::string_view kArm = R"({
  "bones": [{"name": "shoulder"}, {"name": "hand", "parent": "shoulder", "position": [0, 60], "sprite": "kit/icons/coin"}],
  "clips": {"swing": {"length": 2, "shoulder:rotation": [[0, 0], [2, 180]]}}})";

class PictureTest : public ScreenTest {
 protected:
  void ShowScene(Vec2 screen, bool drawn) {
    Screen::SetSize(ToInt(screen.x), ToInt(screen.y));
    if (drawn) Graphics::Open();
    const auto find = [](const std::string& name, const std::type_info& type) { return Assets::Find(name, type); };
    // Paths in the tests start from the canvas, not from the top of the scene.
    m_root = Build(kScene, find)->At("Canvas");
    At<SkeletonGraphic>("Arm").SetSkeleton(Skeleton::Parse(kArm, Assets::Get<Sprite>));
    At<SkeletonGraphic>("Arm").Play("swing", true);
    RunFrame();
  }

  /// The point is in canvas units from the middle of the screen.
  Pixel Seen(Vec2 point) const {
    // Reads the last stored capture and does not take a new one. At 2400 x 1080 the point (400,
    // -80) is pixel (1200 + 600, 540 - 120).
    const Vec2 pixel = At<RectTransform>(".").LocalToScreen(point);
    return m_picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
  }

  Bitmap m_picture;
};

class PictureAtSize : public PictureTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam works here.
  PictureAtSize() { ShowScene({GetParam().first, GetParam().second}, true); }
};

INSTANTIATE_TEST_SUITE_P(, PictureAtSize, testing::Values(std::pair(1280, 720), std::pair(2400, 1080)));

TEST_P(PictureAtSize, ShowsOrderClippingAndBlending) {
  m_picture = Graphics::Capture();
  support::SaveScreenshot(m_picture, fmt::format("canvas_{}", Screen::Width()));
  // Raised spans x from 340 to 420 and Lower from 380 to 460, so 400 is in both and 430 in Lower
  // alone. The point (452, -178) is about 74 from the centre of the circle, outside its radius of
  // 60, though Inner reaches it. A fill of 0.3 sweeps 108 degrees from the top: (580, -235) is at
  // about 97 and (580, -260) at about 127.
  const std::tuple<Vec2, const char*, const char*> expected[] = {
      {{400, -80}, "#0000ff", "a higher order beats a later sibling"},
      {{430, -80}, "#ff0000", "the lower image beside it"},
      {{450, -80}, "#ff8080", "half white over red"},
      {{490, -80}, "#80a090", "half white over the background"},
      {{400, -230}, "#ff00ff", "inside the round mask"},
      {{452, -178}, "#004020", "in the corner outside it"},
      {{580, -200}, "#00ffff", "swept by the clock"},
      {{580, -235}, "#00ffff", "just swept"},
      {{580, -260}, "#004020", "not yet swept"},
      {{570, -100}, "#004020", "at the skeleton's bare shoulder"},
  };
  for (const auto& [point, color, what] : expected) EXPECT_THAT(Seen(point), Shows(color)) << what;
  EXPECT_GT(Seen({390, 250}).r, Seen({440, 170}).r + 60) << "the sphere is lit from above";
  // The point lies on both spheres, and only the yellow one has much green.
  EXPECT_LT(Seen({470, 200}).g, 80) << "the red sphere is before the yellow one";
  EXPECT_GT(Seen({570, -40}).r, 150) << "the skeleton's coin";

  RunFor(1);
  m_picture = Graphics::Capture();
  EXPECT_THAT(Seen({570, -40}), Shows("#004020"));
  EXPECT_GT(Seen({510, -100}).r, 150) << "the coin has swung a quarter turn";
}

TEST_P(PictureAtSize, ScrollingChangesNothingOutsideTheView) {
  // The arm moves with time and stands outside the view, so it could make the pictures differ
  // without any scrolling.
  At("Arm")->SetActive(false);
  const Bitmap before = Graphics::Capture();
  // Position 0 is the far end of the content, where the bar comes into view.
  At<ScrollView>("Panel/View").SetPosition({0, 0});
  Bitmap after = Graphics::Capture();
  const Vec2 bar = ScreenPoint(At("Panel/View/Content/Bar"));
  EXPECT_THAT(after.At(ToInt(bar.x), ToInt(bar.y)), Shows("#00ff00"));
  EXPECT_THAT(before.At(ToInt(bar.x), ToInt(bar.y)), testing::Not(Shows("#00ff00")));

  const PixelRect view = PixelRect::Covering(OnScreen("Panel/View"));
  // With the old view pasted over the new one, any difference that is left lies outside the view.
  after.Paste(before.Cropped(view), view.x, view.y);
  EXPECT_TRUE(std::ranges::equal(before.Pixels(), after.Pixels()));
}

TEST_P(PictureAtSize, TextIsPaintedForTheScreensOwnPixels) {
  // Shows a lone white T on the black view and reads one pixel column upwards. At a fifth of the
  // letter's width the column misses the stem and crosses the bar, so the levels returned are
  // those of one horizontal stroke.
  const auto rowsAcrossAStroke = [this](float offset) {
    At("Panel/View/Content")->SetActive(false);
    const Ref<SceneObject> letter = Build(R"({"Text": {"text": "T", "size": 100}})");
    letter->SetParent(At("Panel/View"));
    letter->SetLocalPosition({offset, offset, 0});
    const Bitmap picture = Graphics::Capture();
    const Vec2 foot = ScreenPoint(letter, {0.2f, 0.2f}), head = ScreenPoint(letter, {0.2f, 1});
    // Without this the second call would see two letters.
    letter->DestroyNow();
    std::vector<int> inked;
    for (int y = ToInt(foot.y); y < head.y; ++y) {
      if (const int level = picture.At(ToInt(foot.x), y).r) inked.push_back(level);
    }
    return inked;
  };
  const std::vector<int> rows = rowsAcrossAStroke(0);
  EXPECT_GE(std::ranges::count(rows, 255), 6);
  EXPECT_LE(std::ssize(rows) - std::ranges::count(rows, 255), 1) << "grey rows";
  // A shift of 0.3 units is less than a pixel at either scale and must not soften the edges of the
  // stroke.
  EXPECT_EQ(rowsAcrossAStroke(0.3f), rows);
}

TEST_F(PictureTest, LayoutAndHitsAreTheSameWithNoGraphicsContext) {
  const auto survey = [this](bool drawn) {
    // A new engine for each run keeps the second from inheriting anything from the first.
    RestartEngine();
    ShowScene({2400, 1080}, drawn);
    Drag(At("Panel/View"), {0, 60});
    Graphics::Draw();
    EXPECT_EQ(Graphics::IsOpen(), drawn);
    std::vector<std::string> facts;
    for (const Ref<RectTransform>& rect : m_root->GetAllInChildren<RectTransform>()) {
      const Vec2 corner = ScreenPoint(&rect->GetObject(), {0, 0});
      facts.push_back(fmt::format("{} {} {} {}", corner.x, corner.y, rect->Size().x, rect->Size().y));
    }
    // The 60 x 27 points are 40 pixels apart and span the screen: i = 125 is column 5 of row 2,
    // pixel (200, 80). Misses add nothing, so the index is written with the path.
    for (int i = 0; i < 60 * 27; ++i) {
      if (const auto hit = Canvas::ObjectAt(Vec2(i % 60, i / 60) * 40.f))
        facts.push_back(fmt::format("{} {}", i, hit->Path()));
    }
    return facts;
  };
  const std::vector<std::string> undrawn = survey(false);
  // Two runs without a single hit would also be equal, so one known hit is required.
  EXPECT_THAT(undrawn, testing::Contains(testing::EndsWith("Panel/Play")));
  EXPECT_EQ(undrawn, survey(true));
}

TEST_F(PictureTest, InterleavedImagesAndTextsShareDrawCallsAndAStillFrameDoesNoWork) {
  Graphics::Open();
  Show(R"({"name": "Grid", "GridLayout": {"cell": [120, 120]}})");
  const Ref<SceneObject> card = Build(R"({"Image": {}, "children": [{"Text": {"text": "12"}}]})");
  card->Get<Image>()->SetSprite(Assets::Get<Sprite>("kit/controls/card"));
  for (int i = 0; i < 50; ++i) card->Clone(At("Grid"));
  RunFrame();
  Graphics::Draw();
  // Images and texts alternate in the tree, yet each kind goes out in one call. Drawing them out
  // of tree order keeps the picture right because the cards do not overlap.
  EXPECT_EQ(Graphics::DrawCalls(), 2);
  const int64_t work = Layout::WorkDone();
  RunFrame();
  Graphics::Draw();
  EXPECT_EQ(Layout::WorkDone(), work);
}

// The display is the first base, so it is constructed before the fixture and destroyed after it.
class RealMouse : protected support::VirtualDisplay, public PictureTest {
 protected:
  std::string MoveOnto(std::string_view path, Vec2 fraction = {0.5f, 0.5f}) {
    const Vec2 point = ScreenPoint(At(path), fraction);
    // The mouse commands count y from the top, screen points from the bottom.
    return fmt::format("mousemove {} {}", ToInt(point.x), ToInt(Screen::Height() - point.y));
  }
};

TEST_F(RealMouse, DragsASliderAndPressesAButton) {
  Graphics::Open({.window = true});
  // The window is open already, so the scene is told not to open graphics.
  ShowScene({1280, 720}, false);
  int clicks = 0;
  At<Button>("Panel/Play").Clicked.Add(m_root, [&] { ++clicks; });
  Act(fmt::format("{} mousedown 1 {} mouseup 1 {} click 1", MoveOnto("Panel/Slider/Run/Handle"),
                  MoveOnto("Panel/Slider/Run", {0.75f, 0.5f}), MoveOnto("Panel/Play")));
  // The input arrives from outside, so the test must wait for it. The click is sent last, and once
  // it is counted the drag has been handled too.
  ASSERT_TRUE(AwaitOutside([&] { return clicks == 1; }));
  EXPECT_NEAR(At<Slider>("Panel/Slider").GetValue(), 0.75, 0.01);
}

}  // namespace
}  // namespace engine

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "module/types.h"
#include "tests/drawing/drawing_test.h"

namespace engine {
namespace {

using support::Shows;

constexpr std::string_view kSampler = R"({"Canvas": {}, "children": [
  {"name": "Backdrop", "RectTransform": {"margins": 0}, "Image": {"sprite": "kit/backdrop"}},
  {"name": "Avatar", "template": "kit/avatar", "position": [-560, 290]},
  {"template": "kit/purse", "position": [-385, 312], "with": {"Text": {"Text": {"text": "1,250,000"}}}},
  {"template": "kit/purse", "position": [-385, 260],
   "with": {"Icon": {"Image": {"sprite": "kit/icons/gem"}}, "Text": {"Text": {"text": "48"}}}},
  {"template": "kit/icon_button", "position": [570, 305]},
  {"template": "kit/icon_button", "position": [495, 305], "with": {"Icon": {"Image": {"sprite": "kit/icons/settings"}}}},
  {"position": [594, 329], "Image": {"sprite": "kit/controls/badge"}},
  {"position": [-130, 300], "RectTransform": {"size": [200, 68]}, "Image": {"sprite": "kit/controls/bubble"},
   "children": [{"position": [0, 6], "Text": {"text": "Nice shot!", "color": "#0b2136"}}]},
  {"template": "kit/heading", "position": [220, 305], "Text": {"text": "Billiards Club", "size": 44}},
  {"template": "kit/panel", "position": [390, -45], "RectTransform": {"size": [440, 560]}, "children": [
    {"name": "Icons", "RectTransform": {"margins": [24, 24, 24, 140]},
     "GridLayout": {"cell": [48, 48], "spacing": [16, 10], "align": "center"}},
    {"position": [-100, -200], "RectTransform": {"size": [180, 100]}, "Image": {"sprite": "kit/controls/card"},
     "children": [{"Image": {"sprite": "kit/icons/coins"}},
                  {"RectTransform": {"margins": -3}, "Image": {"sprite": "kit/controls/highlight"}}]},
    {"position": [100, -200], "RectTransform": {"size": [180, 100]}, "Image": {"sprite": "kit/controls/well"},
     "children": [{"Image": {"sprite": "kit/controls/spinner", "color": "#f2c35b"}}]}]},
  {"name": "Dialog", "template": "kit/dialog", "Image": {"color": "#00000000"}, "with": {
    "Panel": {"position": [-240, -70], "RectTransform": {"size": [720, 510]}},
    "Panel/Title/Text": {"Text": {"text": "Settings"}},
    "Panel/Body": {"children": [
      {"position": [0, 180], "ToggleGroup": {}, "children": [
        {"template": "kit/tab", "position": [-170, 0], "Toggle": {"on": true}, "with": {"Text": {"Text": {"text": "Game"}}}},
        {"template": "kit/tab", "with": {"Text": {"Text": {"text": "声音"}}}},
        {"template": "kit/tab", "position": [170, 0], "with": {"Text": {"Text": {"text": "الحساب"}}}}]},
      {"position": [0, 135], "RectTransform": {"width": 600}, "Image": {"sprite": "kit/controls/divider"}},
      {"name": "Switch", "template": "kit/toggle", "position": [-270, 95], "Toggle": {"on": true}},
      {"name": "Idle", "template": "kit/toggle", "position": [-160, 95]},
      {"name": "Slider", "template": "kit/slider", "position": [160, 95], "Slider": {"value": 0.25}},
      {"template": "kit/check_box", "position": [-294, 35], "Toggle": {"on": true},
       "with": {"Text": {"Text": {"text": "Vibrate on my turn"}}}},
      {"name": "Progress", "template": "kit/progress_bar", "position": [160, 35], "Slider": {"value": 0.7}},
      {"template": "kit/label", "position": [-190, -25], "Text": {"text": "Aim slowly for accuracy", "color": "#9db8c8", "size": 22}},
      {"template": "kit/input", "position": [160, -25], "with": {"Placeholder": {"Text": {"text": "Room code"}}}},
      {"name": "Play", "template": "kit/button", "position": [-215, -102], "with": {"Text": {"Text": {"text": "Play"}}}},
      {"template": "kit/button_gold", "position": [0, -102], "with": {"Text": {"Text": {"text": "Buy"}}}},
      {"template": "kit/button_blue", "position": [215, -102], "with": {"Text": {"Text": {"text": "Invite a friend to play"}}}},
      {"template": "kit/button_red", "position": [-108, -176], "with": {"Text": {"Text": {"text": "Leave"}}}},
      {"template": "kit/button_grey", "position": [108, -176], "with": {"Text": {"Text": {"text": "Cancel"}}}}]}}}
]})";

class Kit : public support::DrawingTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  Kit() {
    module::RegisterTypes();
    Screen::SetSize(GetParam().x, GetParam().y);
    m_sampler = Build(kSampler, [](const std::string& name, const auto& type) { return Assets::Find(name, type); });
    for (const auto& icon : Assets::Get<SpriteAtlas>("kit/icons")->sprites) {
      SceneObject::Create(icon->name, Part("Icons"))->Add<Image>()->SetSprite(icon);
    }
  }

  Ref<SceneObject> Part(std::string_view name) const { return m_sampler->FindDescendant(name); }
  /// `offset` is in design units from the part's middle.
  Vec2 PointOn(std::string_view name, Vec2 offset) const { return Part(name)->ToWorld(Vec3(offset, 0)); }

  Ref<SceneObject> m_sampler;
};

TEST_P(Kit, TheSamplerShowsEachControlInItsState) {
  const Bitmap picture = Screenshot(fmt::format("kit_{}x{}", GetParam().x, GetParam().y));
  const auto at = [&](std::string_view name, Vec2 offset) {
    return picture.At(ToInt(PointOn(name, offset).x), ToInt(PointOn(name, offset).y));
  };
  const auto green = Shows("#35b53c", 30), gold = Shows("#f7a823", 30), well = Shows("#071827", 20);
  EXPECT_THAT(at("Play", {-70, -4}), green);
  EXPECT_THAT(at("Switch", {-5, -4}), green);
  EXPECT_THAT(at("Idle", {5, -4}), well);
  EXPECT_THAT(at("Slider", {-110, -1}), green);
  EXPECT_THAT(at("Slider", {-69, 0}), Shows("#fbf6ea", 12));
  EXPECT_THAT(at("Slider", {0, 0}), well);
  EXPECT_THAT(at("Progress", {50, -1}), gold);
  EXPECT_THAT(at("Progress", {75, 0}), well);
  EXPECT_LE(Graphics::DrawCalls(), 10);
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::IsEmpty());

  EXPECT_EQ(Canvas::ObjectAt(PointOn("Close", {-28, -28})), Part("Close"));
  EXPECT_EQ(Canvas::ObjectAt(PointOn("Slider", {100, 18})), Part("Slider"));
  EXPECT_EQ(Canvas::ObjectAt(PointOn("Avatar", {})), Part("Dialog"));
}

INSTANTIATE_TEST_SUITE_P(, Kit, testing::Values(glm::ivec2(1280, 720), glm::ivec2(2400, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace engine

/*
 * Drives the canvas controls as a player would, with clicks, drags, wheel turns and keys on a 1280
 * x 720 screen whose y runs upwards. A test shows a scene from JSON, hooks up events with Record,
 * acts, and compares the log; TakeLog empties it, so a check sees what came since the last one.
 * Expected positions follow from the sizes in the JSON around the screen's centre at (640, 360).
 */
#include "engine/canvas/controls/drop_down.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/text_input.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/debug_overlay.h"
#include "tests/engine/canvas/screen_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public ScreenTest {
 protected:
  template <class T>
  void Record(Event<T>& event, std::string name = {}) {
    event.Add(m_root, [this, name](T value) { m_log.push_back(fmt::format("{}{}", name, value)); });
  }
  std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

  void ShowList() {
    // A content height of 1000 in a view of 400 leaves 600 to scroll.
    Show(
        R"({"name": "View", "RectTransform": {"size": [200, 400]}, "ScrollView": {"verticalBar": "../Bar"}, "children": [
              {"name": "Content", "RectTransform": {"anchor": "stretch-top", "height": 1000}}]},
            {"name": "Bar", "position": [120, 0], "RectTransform": {"size": [20, 400]}, "Image": {}, "ScrollBar": {},
             "children": [{"name": "Handle", "RectTransform": {"anchor": "stretch"}, "Image": {}}]})");
  }
  float Scrolled() const { return At<RectTransform>("View/Content").Offset().y; }

  std::vector<std::string> m_log;
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Show(R"({"name": "Tabs", "ToggleGroup": {}, "RowLayout": {}, "children": [
    {"name": "A", "RectTransform": {"size": [90, 40]}, "Image": {}, "Toggle": {"on": true}, "children": [{"name": "On"}]},
    {"name": "B", "RectTransform": {"size": [90, 40]}, "Image": {}, "Toggle": {}}]})");
  Record(At<Toggle>("Tabs/A").Changed, "A ");
  Record(At<Toggle>("Tabs/B").Changed, "B ");
  Click(At("Tabs/B"));
  // The second click hits the toggle that is already on: the group refuses to leave none on, and
  // no event is raised.
  Click(At("Tabs/B"));
  EXPECT_THAT(TakeLog(), ElementsAre("A false", "B true"));
  EXPECT_FALSE(At("Tabs/A/On")->IsActive());

  At<Toggle>("Tabs/A").SetOn(true);
  At<ToggleGroup>("Tabs").allowNone = true;
  Click(At("Tabs/A"));
  EXPECT_THAT(TakeLog(), ElementsAre("B false", "A true", "A false"));
}

TEST_F(ControlsTest, ASliderFollowsItsHandleItsTrackAndCode) {
  Show(
      R"({"name": "S", "RectTransform": {"size": [200, 20]}, "Image": {}, "Slider": {"value": 15, "min": 10, "max": 30},
           "children": [{"name": "Fill", "RectTransform": {"anchor": "stretch"}},
                        {"name": "Handle", "RectTransform": {"size": [40, 40]}, "Image": {}}]})");
  Slider& slider = At<Slider>("S");
  Record(slider.Changed);
  // 15 lies a quarter of the way from 10 to 30, so the fill takes 50 of the track's 200.
  EXPECT_EQ(OnScreen("S/Fill"), (Rect{540, 350, 50, 20}));
  // The handle is gripped 12.5 right of its centre and keeps that distance: 50 of 200 adds 5,
  // giving 20. The click at an eighth gives 12.5, 99 is cut to 30, and setting 30 again raises
  // nothing.
  Drag(ScreenPoint(At("S/Handle"), {0.8125f, 0.5f}), {50, 0}, 1);
  Click(ScreenPoint(At("S"), {0.125f, 0.5f}));
  slider.SetValue(99);
  slider.SetValue(30);
  EXPECT_THAT(TakeLog(), ElementsAre("20", "12.5", "30"));
  EXPECT_EQ(OnScreen("S/Handle").Center(), Vec2(740, 360));
}

TEST_F(ControlsTest, AListGlidesOnAndSpringsBackFromItsEnd) {
  ShowList();
  Drag(At("View"), {30, 100}, 5);
  EXPECT_EQ(At<RectTransform>("View/Content").Offset().x, 0);
  const float released = Scrolled();
  EXPECT_NEAR(released, 100, 20);
  RunFor(3);
  EXPECT_GT(Scrolled(), released + 100);
  EXPECT_LE(Scrolled(), 600);

  At<ScrollView>("View").SetPosition({0, 1});
  PointerDown({640, 400});
  PointerMove({640, 200});
  // Pulled 200 beyond its start, the content yields by 80, and it springs back once released.
  EXPECT_NEAR(Scrolled(), -80, 0.01);
  PointerUp({640, 200});
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  // A list that has come to rest must cost no further layout work.
  const int64_t work = Layout::WorkDone();
  RunFrame();
  EXPECT_EQ(Layout::WorkDone(), work);
}

TEST_F(ControlsTest, AListAndItsBarKeepInStep) {
  ShowList();
  // The handle has the share of the bar that the view has of the content: 400 / 1000 * 400 = 160.
  EXPECT_EQ(OnScreen("Bar/Handle"), (Rect{750, 400, 20, 160}));
  TurnWheel(At("View"), -5);
  // Five wheel steps scroll 300 of 600. The handle has 400 - 160 = 240 of free travel, so dragging
  // it by 60 adds a quarter: 0.75 * 600 = 450.
  EXPECT_NEAR(At<ScrollBar>("Bar").GetValue(), 0.5, 0.001);
  Drag(At("Bar/Handle"), {0, -60});
  EXPECT_NEAR(Scrolled(), 450, 0.01);
  // The content is now shorter than the view, so nothing is left to scroll and the bar hides.
  At<RectTransform>("View/Content").SetLength(1, 300);
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  EXPECT_FALSE(At("Bar")->IsActive());
}

TEST_F(ControlsTest, TypingIsEditedAtTheCaret) {
  Show(R"({"name": "Box", "RectTransform": {"size": [300, 50]}, "Image": {}, "TextInput": {"maxLength": 5}})");
  TextInput& input = At<TextInput>("Box");
  Record(input.Changed);
  Record(input.Submitted, "submit ");
  Record(input.Finished, "finish ");
  // The line break is dropped and the limit of 5 counts characters, not bytes, so the "e" is the
  // one that no longer fits.
  TypeInto(At("Box"), "a台\nبcde");
  for (Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Enter, Key::Delete})
    PressKey(key);
  EXPECT_THAT(TakeLog(), ElementsAre("a台بcd", "a台بd", "台بd", "submit 台بd", "finish 台بd"));

  Click(ScreenPoint(At("Box"), {0.01f, 0.5f}));
  PressKey(Key::Delete);
  Click({5, 5});
  EXPECT_THAT(TakeLog(), ElementsAre("بd", "finish بd"));
}

TEST_F(ControlsTest, TheKindOfABoxDecidesWhatItShows) {
  // An integer keeps the leading minus and the digits, a decimal also its first point. Plain text
  // shows the tag as typed, and a password one dot for each of the nine characters.
  const std::pair<const char*, const char*> cases[] = {
      {"text", "-1.<b>.2-"}, {"integer", "-12"}, {"decimal", "-1.2"}, {"password", "•••••••••"}};
  for (const auto& [kind, shown] : cases) {
    Show(fmt::format(R"({{"name": "Box", "Image": {{}}, "TextInput": {{"kind": "{}"}}}})", kind));
    TypeInto(At("Box"), "-1.<b>.2-");
    EXPECT_EQ(At<Text>("Box/Text").GetText(), shown);
  }
}

TEST_F(ControlsTest, ALongLineScrollsToKeepTheCaretInTheBox) {
  Show(R"({"name": "Box", "RectTransform": {"size": [200, 50]}, "Image": {}, "TextInput": {"padding": 10}})");
  TypeInto(At("Box"), std::string(60, 'm'));
  // The box spans 540 to 740, and its padding of 10 leaves 550 to 730 for the caret.
  EXPECT_NEAR(ScreenPoint(At("Box/Text/Caret")).x, 730, 0.1);
  PressKey(Key::Home);
  EXPECT_NEAR(ScreenPoint(At("Box/Text/Caret")).x, 550, 0.1);
}

TEST_F(ControlsTest, ADropDownOpensAboveItsNeighboursAndClosesOnAChoiceOrAMiss) {
  Show(R"({"name": "Pick", "RectTransform": {"size": [200, 40]}, "Image": {},
           "DropDown": {"value": 1, "options": ["a", "b", "c"], "highlight": "#3fa7b5"}, "children": [{"name": "Text", "Text": {}}]},
          {"position": [0, -200], "RectTransform": {"size": [400, 300]}, "Image": {}})");
  DropDown& pick = At<DropDown>("Pick");
  Record(pick.Changed);
  EXPECT_EQ(pick.label->GetText(), "b");
  Click(At("Pick"));
  // Rows of 40 hang below the box's lower edge at 340, so the third spans 220 to 260. The unnamed
  // image, later in the scene, covers that place too, and the click below works because the list
  // lies above it.
  EXPECT_EQ(OnScreen("Pick/Open/List/Content/2"), (Rect{540, 220, 200, 40}));
  EXPECT_EQ(At<Graphic>("Pick/Open/List/Content/2").GetColor(), Color::FromBytes(0x3f, 0xa7, 0xb5));
  Click(At("Pick/Open/List/Content/2"));
  EXPECT_EQ(pick.label->GetText(), "c");
  Click(At("Pick"));
  EXPECT_TRUE(pick.IsOpen());
  Click({5, 5});
  EXPECT_FALSE(pick.IsOpen());
  pick.SetValue(-3);
  EXPECT_THAT(TakeLog(), ElementsAre("2", "0"));
}

TEST_F(ControlsTest, TheDebugOverlayShowsOnlyWhatIsAskedFor) {
  Show(R"({"name": "Game", "Image": {}})");
  bool open = false;
  float scroll = 0;
  DebugOverlay::Pass().Add(m_root, [&] {
    if (DebugOverlay::Button({1180, 670, 100, 50}, open ? "Close" : "Open")) open = !open;
    if (open) scroll = DebugOverlay::ScrollingText({0, 0, 1000, 600}, std::string(100, '\n'), scroll);
  });
  RunFrame();
  // The overlay's y runs downwards: 720 - 20 = 700 is inside the button's 670 to 720.
  Click({1200, 20});
  ASSERT_TRUE(open);
  TurnWheel(At("Game"), -2);
  EXPECT_EQ(scroll, 120);
  Click({1200, 20});
  EXPECT_EQ(Canvas::ObjectAt({640, 360}), At("Game"));
}

}  // namespace
}  // namespace engine

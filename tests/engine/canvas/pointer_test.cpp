/*
 * Sends presses, drags and clicks to a small tree and compares a log of which object received
 * which action. Icon fills Row, which lies inside List; Record gives an object a Recorder that
 * takes only the listed actions. TakeLog also empties the log, so each expectation covers what
 * came after the previous one. The point kMiddle hits Icon, while 150 above it there is only List.
 */
#include "engine/canvas/controls/control.h"
#include "engine/canvas/input/pointer_router.h"
#include "tests/engine/canvas/screen_test.h"

namespace engine {
namespace {

using enum PointerAction;

class Recorder : public Component, public PointerHandler {
 public:
  Recorder(std::string& log, const std::vector<PointerAction>& actions) : m_log(log) {
    for (PointerAction action : actions) Take({action});
  }
  void OnPointer(PointerEvent& event) override {
    // Indexed by the value of the action, so the names must keep the order of PointerAction.
    constexpr const char* kNames[] = {"enter", "exit", "down", "up",     "click",  "prepare", "begin",
                                      "drag",  "end",  "drop", "scroll", "select", "deselect"};
    m_log += fmt::format("{}.{} ", GetObject().Name(), kNames[static_cast<int>(event.action)]);
  }

 private:
  // Refers to the fixture's string, which must outlive the component.
  std::string& m_log;
};

class PointerTest : public ScreenTest {
 protected:
  PointerTest() {
    Show(R"({"name": "List", "RectTransform": {"size": [400, 400]}, "Image": {"color": "#00000000"}, "children": [
              {"name": "Row", "RectTransform": {"size": [200, 100]}, "children": [{"name": "Icon", "Image": {}}]}]})");
  }
  void Record(std::string_view path, std::vector<PointerAction> actions) { At(path)->Add<Recorder>(m_log, actions); }
  std::string TakeLog() { return std::exchange(m_log, {}); }

  const Vec2 kMiddle{640, 360};
  std::string m_log;
};

TEST_F(PointerTest, ActionsBubbleToTheNearestHandler) {
  // The fixture has functions named Click and Drag that hide the bare action names, hence the
  // qualified ones.
  Record("List", {Enter, Exit, Down, PointerAction::Click});
  Record("List/Row", {Enter, Exit, Down, Up, PointerAction::Click, Select, Deselect});
  Click(kMiddle);
  // Icon has no handler, so Row takes the press. List is entered as well, but gets no down
  // although it records that too.
  EXPECT_EQ(TakeLog(), "Row.enter List.enter Row.select Row.down Row.up Row.click ");
  Click(kMiddle + Vec2(0, 150));
  EXPECT_EQ(TakeLog(), "Row.exit Row.deselect List.down List.click ");
  PointerDown(kMiddle);
  PointerUp({5, 5});
  // The release far outside still goes to Row, which took the press, but it makes no click.
  EXPECT_EQ(TakeLog(), "Row.enter Row.select Row.down Row.exit List.exit Row.up ");
}

TEST_F(PointerTest, ADragPastTheThresholdTakesThePressFromTheChild) {
  Record("List", {BeginDrag, PointerAction::Drag, EndDrag});
  Record("List/Row", {Down, Up, PointerAction::Click});
  Drag(kMiddle, {9, 0});
  EXPECT_EQ(TakeLog(), "Row.down Row.up Row.click ");
  // Of the moves to 6, 12 and 18 the second passes the threshold: Row gets its up without a click,
  // and then List begins the drag.
  Drag(kMiddle, {18, 0}, 3);
  EXPECT_EQ(TakeLog(), "Row.down Row.up List.begin List.drag List.drag List.end ");
}

TEST_F(PointerTest, AControlSwitchedOffMidPressGetsNoRelease) {
  Record("List/Row", {Down, Up, PointerAction::Click, PointerAction::Drag});
  PointerDown(kMiddle);
  At("List/Row")->SetActive(false);
  RunFrame();
  At("List/Row")->SetActive(true);
  // Row is active again by now, so only a press that was still remembered could reach it. The move
  // of 20 is past the threshold and would log a drag too.
  PointerUp(kMiddle + Vec2(20, 0));
  EXPECT_EQ(TakeLog(), "Row.down ");
}

TEST_F(PointerTest, AHandlerMayDestroyItsObjectOrThrow) {
  // Added before the recorder, the relay runs first. Its throw is logged and Row still records the
  // down; at the release it destroys List, so neither up nor click is recorded.
  const Ref<PointerRelay> relay = At("List/Row")->Add<PointerRelay>();
  relay->Pressed.Add(relay, [](PointerEvent&) { throw Error("broken"); });
  relay->Released.Add(relay, [&](PointerEvent&) { At("List")->DestroyNow(); });
  Record("List/Row", {Down, Up, PointerAction::Click});
  Click(kMiddle);
  EXPECT_EQ(TakeLog(), "Row.down ");
  EXPECT_THAT(TakeLogged(LogLevel::Exception), testing::ElementsAre("broken"));
}

TEST_F(PointerTest, TwoFingersPressTwoThings) {
  Record("List", {PointerAction::Click});
  Record("List/Row", {PointerAction::Click});
  PointerDown(kMiddle, 0);
  PointerDown(kMiddle + Vec2(0, 150), 1);
  PointerUp(kMiddle, 0);
  PointerUp(kMiddle + Vec2(0, 150), 1);
  EXPECT_EQ(TakeLog(), "Row.click List.click ");
}

TEST_F(PointerTest, WhatIsOnTopAndNotMaskedIsHit) {
  // The mask spans x from 10 to 110, so the middle is outside it although the child is 400 wide.
  // Turned by 90 degrees, the 10 x 200 image spans -40 to 160 and covers the middle; unturned it
  // would start at 55.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "A", "Image": {}}, {"name": "B", "Image": {}})", "B"},
      {R"({"name": "A", "Image": {}, "Canvas": {"order": 1}}, {"name": "B", "Image": {}})", "A"},
      {R"({"name": "A", "Image": {}}, {"Image": {}, "Canvas": {"order": 1, "enabled": false}})", "A"},
      {R"({"name": "A", "Image": {}}, {"Text": {"text": "label"}}, {"Image": {"touchable": false}})", "A"},
      {R"({"name": "A", "Image": {}}, {"GraphicGroup": {"touchable": false}, "children": [{"Image": {}}]})", "A"},
      {R"({"name": "A", "Image": {}}, {"Image": {}, "scale": 0})", "A"},
      {R"({"name": "A", "Image": {}}, {"position": [60, 0], "RectTransform": {"size": [100, 100]}, "RectMask": {},
           "children": [{"RectTransform": {"size": [400, 400]}, "Image": {}}]})",
       "A"},
      {R"({"name": "A", "position": [60, 0], "rotation": 90, "RectTransform": {"size": [10, 200]}, "Image": {}})", "A"},
  };
  for (const auto& [children, expected] : cases) {
    // ObjectAt is not told which canvas to search, so the previous one must go or it could be hit.
    m_root->DestroyNow();
    Show(children);
    EXPECT_EQ(Canvas::ObjectAt(kMiddle), At(expected)) << children;
  }
}

TEST_F(PointerTest, TemplatesBindEventsToMethodsByName) {
  Show(
      R"({"name": "Close", "Image": {}, "Button": {"click": {"target": "../List", "call": "SetActive", "args": [false]}}},
          {"name": "List"})");
  At<Button>("Close").SetInteractable(false);
  Click(At("Close"));
  EXPECT_TRUE(At("List")->IsActive());
  At<Button>("Close").SetInteractable(true);
  Click(At("Close"));
  EXPECT_FALSE(At("List")->IsActive());
}

}  // namespace
}  // namespace engine

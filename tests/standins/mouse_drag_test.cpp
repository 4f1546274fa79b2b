/*
 * Drags across the cue's touch panel and checks that the mouse's own threshold decides when the
 * cue turns, even after a match has set a larger one.
 */
#include "standins/host/mouse_drag.h"

#include "engine/canvas/input/pointer_router.h"
#include "games/match/hud/cue_touch_area.h"
#include "games/match/table/table_types.h"
#include "tests/games/hud/hud_test.h"

namespace standins {
namespace {

using games::match::Game;

class MouseDrag : public games::match::HudTest {
 protected:
  float CueHeading() const { return games::match::Heading(cue->GetObject().Forward()); }
};

TEST_F(MouseDrag, TurnsTheCueAfterTwoPixelsThoughTheMatchSetAMillimetreForAFinger) {
  StartTurn(Game::EightBall);
  Scenes::Find("UI_Root/UI Canvas/0/StickTouchPanel")->Get<games::match::CueTouchArea>()->Set3DStick(cue);
  // Made before the larger threshold is written, and a frame runs after that. Under 160 / 25.4,
  // about 6.3 pixels, neither the drag of 2.5 nor that of 5 would turn the cue.
  const MouseDragThreshold mouse;
  // As a match does when it opens: 1 mm of a 160 dpi screen, over 6 pixels.
  Service<PointerRouter>().dragThreshold = 160 / 25.4f;
  RunFrame();

  struct Case {
    float pixels;
    bool turns;
  };
  for (const Case& each : {Case{1.5f, false}, Case{2.5f, true}, Case{5, true}}) {
    SCOPED_TRACE(each.pixels);
    const float before = CueHeading();
    Drag({800, 310}, {0, each.pixels}, 1);
    EXPECT_EQ(CueHeading() != before, each.turns);
  }
}

}  // namespace
}  // namespace standins

/*
 * Rolls the wheel over the table and compares the cue's heading before and after, for free aiming,
 * a held button, hidden controls and two screen sizes.
 */
#include "standins/host/mouse_wheel.h"

#include "games/match/table/table_types.h"
#include "tests/games/hud/hud_test.h"

namespace standins {
namespace {

using games::match::Game;

class MouseWheel : public games::match::HudTest {
 protected:
  float CueHeading() const { return games::match::Heading(cue->GetObject().Forward()); }
  /// Over the table, whose touch panel fills the screen.
  void Roll(float notches) {
    TurnWheel(Scenes::Find("UI_Root/UI Canvas/0/StickTouchPanel"), notches);
    RunFrame();
  }
};

TEST_F(MouseWheel, EachNotchTurnsTheCueByTheFineAimWheelButNotWhileAButtonIsHeld) {
  StartTurn(Game::EightBall);
  const MouseWheelAim aim;
  const Vec2 overTable = Screen::Size() / 2.f;
  const float before = CueHeading();
  Roll(3);
  // Rolling forward lowers the heading. Three notches on and one back leave two, which the next
  // check measures from the same start.
  EXPECT_NEAR(CueHeading(), before - 3 * MouseWheelAim::kDegreesPerNotch, 1e-3f);
  Roll(-1);
  EXPECT_NEAR(CueHeading(), before - 2 * MouseWheelAim::kDegreesPerNotch, 1e-3f);
  // One sound for each roll, not for each notch: four notches came in two rolls.
  EXPECT_EQ(TimesHeard("sound_8ball_adjust"), 2);

  // The player is dragging the cue round.
  PointerDown(overTable);
  // Taken after the press, so that the comparison covers the roll alone.
  const float dragged = CueHeading();
  Roll(3);
  EXPECT_EQ(CueHeading(), dragged);
  PointerUp(overTable);

  // Once the shot controls hide, the wheel does nothing.
  hud->ShowShootController(false);
  const float hidden = CueHeading();
  Roll(3);
  EXPECT_EQ(CueHeading(), hidden);
}

TEST_F(MouseWheel, ANotchTurnsTheCueAsFarOnEveryScreen) {
  for (const auto [width, height] : {std::pair(2400, 1080), {1024, 768}}) {
    SCOPED_TRACE(height);
    Screen::SetSize(width, height);
    StartTurn(Game::EightBall);
    const MouseWheelAim aim;
    const float before = CueHeading();
    // One notch in each of thirty frames, so that a small error that depends on the screen would
    // add up.
    for (int notch = 0; notch < 30; ++notch) Roll(1);
    EXPECT_NEAR(CueHeading(), before - 30 * MouseWheelAim::kDegreesPerNotch, 1e-3f);
  }
}

}  // namespace
}  // namespace standins

/*
 * Turns a simulated device through its four positions under different orientation settings and
 * compares where the screen ends up, along with whether its width and height have swapped.
 */
#include "engine/render/screen.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Screens = support::EngineTest;

TEST_F(Screens, TheScreenFollowsTheDeviceOnlyToTheSidesItsOrientationAllows) {
  using enum Orientation;
  // What was set, and where the screen is after the device has been held each way in turn.
  const std::pair<Orientation, std::vector<Orientation>> cases[] = {
      {AutomaticLandscape, {LandscapeLeft, LandscapeRight, LandscapeRight, LandscapeLeft}},
      {Automatic, {Portrait, LandscapeRight, PortraitUpsideDown, LandscapeLeft}},
      {LandscapeRight, {LandscapeRight, LandscapeRight, LandscapeRight, LandscapeRight}},
  };
  for (const auto& [orientation, expected] : cases) {
    Screen::SetSize(1280, 720);
    // Gives each case the same starting side, which matters where the first position held is not
    // allowed and the screen has to stay as it was.
    Screen::SetOrientation(LandscapeLeft);
    Screen::SetOrientation(orientation);
    std::vector<Orientation> shown;
    for (const Orientation held : {Portrait, LandscapeRight, PortraitUpsideDown, LandscapeLeft}) {
      Screen::Turn(held);
      shown.push_back(Screen::CurrentOrientation());
      // This relies on the order of the enum, in which both portrait values come before the
      // landscape ones.
      EXPECT_EQ(Screen::Width() < Screen::Height(), shown.back() <= PortraitUpsideDown);
    }
    EXPECT_EQ(shown, expected) << static_cast<int>(orientation);
  }

  // The last case left the screen at LandscapeRight while the device was last held at
  // LandscapeLeft. The result below therefore comes from the screen's own past side, and moving
  // that case would change it.
  Screen::SetOrientation(Portrait);
  Screen::SetOrientation(AutomaticLandscape);
  EXPECT_EQ(Screen::CurrentOrientation(), LandscapeRight) << "it leaves portrait for the landscape side it had";
}

}  // namespace
}  // namespace engine

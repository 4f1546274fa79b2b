// The fixture and the matcher of tests that look at pixels.
#pragma once

#include "engine/render/graphics.h"
#include "tests/support/canvas_test.h"

namespace engine {
void PrintTo(const Pixel& pixel, std::ostream* out);
}

namespace support {

/// An engine that draws off the screen: `EXPECT_THAT(Screenshot().At(640, 360), Shows("#ff0000"))`.
class DrawingTest : public CanvasTest {
 protected:
  DrawingTest();

  /// Runs a frame and draws. A picture with a name is also kept, as by SaveScreenshot.
  engine::Bitmap Screenshot(std::string_view name = {});
};

/// Writes <name>.png into the folder "screenshots" of the build folder, for a person to look at.
void SaveScreenshot(const engine::Bitmap& picture, std::string_view name);

/// "#rrggbb" or "#rrggbbaa", give or take `tolerance` in each channel.
testing::Matcher<engine::Pixel> Shows(const std::string& color, int tolerance = 2);

}  // namespace support

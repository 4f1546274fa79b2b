/*
 * Takes pictures of what the engine draws and compares single pixels with a wanted colour. A test
 * builds its scene, calls Screenshot, which runs a frame before it captures, and hands a pixel to
 * the matcher from Shows.
 */
#include "tests/drawing/drawing_test.h"

#include "engine/io/files.h"
#include "engine/render/render_types.h"

// GoogleTest finds this by the namespace of Pixel, so it has to stay in engine.
void engine::PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace support {
namespace {

using namespace engine;

// Alpha counts too. With a tolerance of 2, 253 passes for 255 and 252 does not.
MATCHER_P2(IsNear, wanted, tolerance, "is near " + testing::PrintToString(wanted)) {
  const glm::ivec4 apart(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b, arg.a - wanted.a);
  return glm::all(glm::lessThanEqual(glm::abs(apart), glm::ivec4(tolerance)));
}

}  // namespace

DrawingTest::DrawingTest() {
  RegisterRenderTypes();
  Graphics::Open();
}

Bitmap DrawingTest::Screenshot(std::string_view name) {
  RunFrame();
  Bitmap picture = Graphics::Capture();
  if (!name.empty()) SaveScreenshot(picture, name);
  return picture;
}

void SaveScreenshot(const Bitmap& picture, std::string_view name) {
  // Goes up from the program's own file, not the working directory: build/tests/program gives
  // build/screenshots.
  const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  WriteFile(folder / fmt::format("{}.png", name), picture.EncodePng());
}

testing::Matcher<Pixel> Shows(const std::string& color, int tolerance) {
  return IsNear(Pixel::From(read::Colour(color)), tolerance);
}

}  // namespace support

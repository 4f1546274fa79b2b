/*
 * Reads single pixels back after encoding, pasting, cropping and scaling, and checks that damaged
 * files give a null texture; row 0 is the bottom one.
 */
#include "engine/pictures/texture.h"
#include "tests/drawing/drawing_test.h"

namespace engine {
namespace {

using support::Shows;

/// Blue, with a red bottom left quarter.
Bitmap Quartered() {
  Bitmap bitmap(32, 32, {0, 0, 255, 255});
  bitmap.Paste(Bitmap(16, 16, {255, 0, 0, 255}), 0, 0);
  return bitmap;
}

TEST(Bitmap, SurvivesPngExactlyAndJpegNearly) {
  Bitmap original = Quartered();
  const Bitmap jpeg = Bitmap::Decode(original.EncodeJpeg(90)).value();
  EXPECT_THAT(jpeg.At(4, 4), Shows("#ff0000", 6));
  EXPECT_THAT(jpeg.At(4, 28), Shows("#0000ff", 6));

  // A translucent pixel shows that PNG keeps colour and alpha exactly.
  original.At(31, 0) = {10, 20, 30, 40};
  EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(original.EncodePng()).value().Pixels(), original.Pixels()));
}

TEST(Bitmap, RefusesFilesThatAreDamagedOrAbsurdlyLarge) {
  const Bytes png = Quartered().EncodePng(), jpeg = Quartered().EncodeJpeg();
  const auto patched = [](Bytes file, std::string_view mark, size_t offset) {
    // The mark must be present in the file. In the PNG this makes the width 0x7f7f7f7f, in the
    // JPEG the height and the width 0x7f7f each, or 32639.
    std::fill_n(file.begin() + AsText(file).find(mark) + offset, 4, 0x7f);
    return file;
  };
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"text", ToBytes("<html>Not found</html>")},
      {"PNG header only", ToBytes(ByteView(png).first(20))},
      {"half a PNG", ToBytes(ByteView(png).first(png.size() / 2))},
      {"JPEG header only", ToBytes(ByteView(jpeg).first(30))},
      {"huge PNG", patched(png, "IHDR", 4)},
      {"huge JPEG", patched(jpeg, "\xff\xc0", 5)},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(Texture::Decode(file), nullptr) << name;
}

TEST(Bitmap, PastesAndCropsAcrossItsEdges) {
  Bitmap bitmap(4, 4);
  // Red (15, 15) lands on (0, 0), and blue (16, 16) on (1, 1).
  bitmap.Paste(Quartered(), -15, -15);
  // This lies wholly outside, and adding a width to INT32_MAX would overflow 32 bits.
  bitmap.Paste(Quartered(), INT32_MAX, INT32_MIN);
  EXPECT_THAT(bitmap.At(0, 0), Shows("#ff0000"));
  EXPECT_THAT(bitmap.At(1, 1), Shows("#0000ff"));

  const Bitmap corner = bitmap.Cropped({-1, -1, 2, 2});
  EXPECT_THAT(corner.At(0, 0), Shows("#00000000"));
  EXPECT_THAT(corner.At(1, 1), Shows("#ff0000"));
}

TEST(Bitmap, ShrinksWithoutTakingColourFromInvisiblePixels) {
  Bitmap bitmap(2, 1, {0, 255, 0, 0});
  bitmap.At(0, 0) = {255, 0, 0, 255};
  // Colour is weighted by alpha: the clear green adds nothing, while alpha averages to 127.5,
  // rounded to 0x80.
  EXPECT_THAT(bitmap.Scaled(1, 1).At(0, 0), Shows("#ff000080"));
}

}  // namespace
}  // namespace engine

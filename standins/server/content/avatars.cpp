/*
 * Draws a user's portrait as a PNG when its address is requested. The route finds the account by
 * the number in the file name and picks colors by id; Portrait lists ellipses from back to front,
 * and Paint lays them over one another with smooth edges. Nothing is kept between requests, and
 * the same account gets the same picture.
 */
#include "standins/server/content/avatars.h"

#include "engine/core/text/parse.h"
#include "engine/pictures/bitmap.h"
#include "standins/server/accounts.h"

namespace standins {
namespace {

constexpr int kSide = 192;

struct Looks {
  uint32_t wall, skin, hair, shirt;
};

constexpr Looks kLooks[] = {
    {0x2f8fd8, 0xf3c6a0, 0x4a2f20, 0x14304a},
    {0xe8795a, 0xe2a97e, 0x24181a, 0x126277},
    {0x3fae7a, 0x9a6440, 0x1a1412, 0xf2c35b},
    {0x8a6ad8, 0xf7d3b5, 0xc9772e, 0x7c1f3a},
};

/// In hundredths of the side, from the top left.
struct Blot {
  // The radii are half the width and half the height.
  Vec2 center, radii;
  uint32_t rgb;
  float opacity = 1;
};

/// Back to front.
std::vector<Blot> Portrait(const Looks& looks, bool longHair) {
  constexpr uint32_t kWhite = 0xffffff, kInk = 0x20161a, kLips = 0x8c3434;
  // The order makes the shapes. Long hair is a larger ellipse behind the shirt and face; the smile
  // is lips and teeth whose upper part is then covered by an ellipse of skin.
  const auto [wall, skin, hair, shirt] = looks;
  return {
      {{50, 50}, {90, 90}, wall},
      {{50, 44}, {41, 41}, kWhite, .16f},
      longHair ? Blot{{50, 52}, {28, 38}, hair} : Blot{{50, 36}, {23, 22}, hair},
      {{50, 104}, {39, 29}, shirt},
      {{50, 73}, {9, 11}, skin},
      {{50, 67}, {9, 8}, kInk, .2f},
      {{30, 48}, {4, 5.5}, skin},
      {{70, 48}, {4, 5.5}, skin},
      {{50, 46}, {20, 24}, skin},
      {{44, 27}, {17, 9}, hair},
      {{62, 28}, {10, 8}, hair},
      {{50, 58}, {7.5, 5}, kLips},
      {{50, 56.5}, {6.5, 3.6}, kWhite},
      {{50, 54}, {10, 3.6}, skin},
      {{50, 52}, {2.6, 1.6}, kInk, .16f},
      {{41.5, 45.5}, {2.3, 2.9}, kInk},
      {{58.5, 45.5}, {2.3, 2.9}, kInk},
      {{42.2, 44.5}, {.8, .8}, kWhite},
      {{59.2, 44.5}, {.8, .8}, kWhite},
      {{41.5, 39.8}, {4.2, 1}, hair},
      {{58.5, 39.8}, {4.2, 1}, hair},
  };
}

void Paint(Bitmap& picture, const Blot& blot) {
  constexpr float kPixel = 100.f / kSide;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Takes the middle of the pixel. Blots are measured from the top but row 0 is the bottom
      // one, so y is turned over: row 0 lands at about 99.7. The result has length 1 on the
      // ellipse's edge.
      const Vec2 unit = (Vec2(x + .5f, kSide - y - .5f) * kPixel - blot.center) / blot.radii;
      const float pixelsInside = (1 - std::hypot(unit.x, unit.y)) * std::min(blot.radii.x, blot.radii.y) / kPixel;
      // Blends over one pixel: the edge itself is half covered, and half a pixel outside it
      // nothing is.
      const float cover = std::clamp(pixelsInside + .5f, 0.f, 1.f) * blot.opacity;
      const auto mix = [&](uint8_t under, int shift) {
        // The float keeps the difference from wrapping when the blot is darker. With 100 under 200
        // and a cover of 0.25, the result is 125.
        return static_cast<uint8_t>(RoundToInt(under + ((blot.rgb >> shift & 0xff) - float(under)) * cover));
      };
      Pixel& pixel = picture.At(x, y);
      pixel = {mix(pixel.r, 16), mix(pixel.g, 8), mix(pixel.b, 0), 255};
    }
  }
}

}  // namespace

std::string AvatarUrl(const Servers& servers, int userId) {
  return servers.content.Url(fmt::format("/avatars/{}.png", userId));
}

void AddAvatars(Servers& servers) {
  servers.content.Route("/avatars/", [&accounts = servers.Shared<Accounts>()](const HttpRequest& request) -> HttpReply {
    const std::filesystem::path file = request.path;
    // A name that is not a number becomes 0, which is below the first id and so ends in the 404.
    const Account* account = accounts.Find(ParseInt(file.stem().string()).value_or(0));
    if (!account || file.extension() != ".png") return {"", 404};

    // The looks repeat after four accounts: 100001 and 100005 share the first.
    const Looks& looks = kLooks[(account->id - Accounts::kFirstId) % std::size(kLooks)];
    Bitmap picture(kSide, kSide);
    for (const Blot& blot : Portrait(looks, account->female)) Paint(picture, blot);
    return {std::string(AsText(picture.EncodePng())), 200, "image/png"};
  });
}

}  // namespace standins

// PNG and JPEG files.
#include <SDL_image.h>

#include "engine/pictures/bitmap.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

// The first byte is the most significant: 0x01 0x02 gives 258.
int64_t ReadBigEndian(ByteReader& reader, int length) {
  int64_t value = 0;
  for (const uint8_t byte : reader.Take(length)) value = value << 8 | byte;
  return value;
}

// PNG stores the width first and JPEG the height; taking the larger makes the order irrelevant.
int64_t LongerSide(ByteReader& reader, int bytesEach) {
  const int64_t first = ReadBigEndian(reader, bytesEach);
  return std::max(first, ReadBigEndian(reader, bytesEach));
}

int64_t LongerSideOfPng(ByteReader reader) {
  // Skips the signature and the 4-byte length of the first chunk, to reach the chunk's type. The
  // two sizes follow directly after that.
  reader.Take(kPngSignature.size() + 4);
  if (AsText(reader.Take(4)) != "IHDR") throw FormatError("a PNG file does not begin with its header");
  return LongerSide(reader, 4);
}

// Walks from marker to marker until one starts a frame, since the size stands only there and
// blocks of any length may come before it. The loop has no end test, so without a frame it ends
// only when reading throws.
int64_t LongerSideOfJpeg(ByteReader reader) {
  for (;;) {
    if (reader.Read<uint8_t>() != 0xff) continue;
    // A marker may be preceded by any number of 0xff fill bytes.
    uint8_t marker = 0xff;
    while (marker == 0xff) marker = reader.Read<uint8_t>();
    if (marker <= 0x01 || (marker >= 0xd0 && marker <= 0xd9)) continue;  // These have no body.
    const int64_t length = ReadBigEndian(reader, 2);
    // The markers 0xc0 to 0xcf start frames, except for 0xc4, 0xc8 and 0xcc, which serve other
    // purposes.
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) {
      // One byte of sample precision comes before the height and the width.
      reader.Take(1);
      return LongerSide(reader, 2);
    }
    // The length counts its own two bytes: for 16, another 14 are skipped.
    reader.Take(length - 2);
  }
}

/// The size is read from the header first, because the decoder allocates whatever a file claims.
Surface Load(ByteView file) {
  const bool png = AsText(file).starts_with(kPngSignature);
  Surface none(nullptr, SDL_FreeSurface);
  // The signature decides which decoder runs, so other formats never reach SDL_image. The size
  // limit is there because SDL takes the length as an int.
  if ((!png && !AsText(file).starts_with(kJpegSignature)) || file.size() > INT32_MAX) return none;
  try {
    if ((png ? LongerSideOfPng : LongerSideOfJpeg)(ByteReader(file)) > Bitmap::kLongestSide) return none;
  } catch (const FormatError&) {
    return none;
  }
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Not safe to race.
  // The stream reads the caller's bytes without copying them; it is closed on return, when the
  // surface is already decoded.
  const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  return {(png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(stream.get()), SDL_FreeSurface};
}

// SDL keeps the top row first and Bitmap the bottom one, so in a height of 4 row 0 is the
// surface's row 3. The step is taken in bytes, as the pitch may include padding. The surface has
// to be RGBA32, whose byte order matches Pixel.
Pixel* RowOf(const Surface& surface, int yFromBottom) {
  return reinterpret_cast<Pixel*>(static_cast<uint8_t*>(surface->pixels) +
                                  static_cast<size_t>(surface->h - 1 - yFromBottom) * surface->pitch);
}

// Copies the bitmap into a surface and lets `save` write that to a stream which appends to `file`.
Bytes Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  if (bitmap.Pixels().empty()) throw Error("an empty picture cannot be encoded");
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) throw Error("cannot encode a picture: {}", SDL_GetError());
  for (int y = 0; y < bitmap.Height(); ++y) std::ranges::copy(bitmap.Row(y), RowOf(surface, y));

  Bytes file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  // Seeking moves nothing and each write is appended, so `save` has to write its output in order.
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    Append(*static_cast<Bytes*>(self->hidden.unknown.data1), ByteView(static_cast<const uint8_t*>(data), size * count));
    return count;
  };
  if (save(surface.get(), &stream) != 0) throw Error("cannot encode a picture: {}", SDL_GetError());
  return file;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(ByteView file) {
  const Surface loaded = Load(file);
  // The decoded size is checked as well, since the Bitmap constructor would throw where this
  // function promises none.
  if (!loaded || std::max(loaded->w, loaded->h) > kLongestSide) return std::nullopt;
  // Decoders may deliver other layouts, such as three bytes to a pixel, which RowOf could not
  // read.
  const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) std::copy_n(RowOf(surface, y), surface->w, bitmap.Row(y).begin());
  return bitmap;
}

Bytes Bitmap::EncodePng() const {
  // The 0 tells SDL_image not to close the stream, which is a local variable of Encode.
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SaveJPG_RW(surface, stream, 0, Clamp(quality, 1, 100));
  });
}

}  // namespace engine

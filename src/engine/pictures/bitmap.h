// Pictures in ordinary memory, and the files that hold them.
#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace engine {

/// A colour in bytes; alpha is not premultiplied.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// Whole pixels; (x, y) is the bottom left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  /// The pixels whose centres lie in `rect`.
  static PixelRect Covering(const Rect& rect);
  PixelRect Intersect(const PixelRect& other) const;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// Row 0 is the bottom one, as on the screen. Any thread may use a bitmap of its own.
class Bitmap {
 public:
  static constexpr int kLongestSide = 8192;

  Bitmap() = default;
  /// Throws Error for a side that is negative or longer than kLongestSide.
  Bitmap(int width, int height, Pixel fill = {});

  /// PNG or JPEG. None for anything else, for a damaged file and for a picture that is too large.
  static std::optional<Bitmap> Decode(ByteView file);
  Bytes EncodePng() const;
  /// `quality` runs from 1 to 100.
  Bytes EncodeJpeg(int quality = 75) const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  PixelRect Bounds() const { return {0, 0, m_width, m_height}; }
  std::span<Pixel> Pixels() { return m_pixels; }
  std::span<const Pixel> Pixels() const { return m_pixels; }
  std::span<Pixel> Row(int y) { return Pixels().subspan(Index(0, y), m_width); }
  std::span<const Pixel> Row(int y) const { return Pixels().subspan(Index(0, y), m_width); }
  /// Throws Error outside the picture.
  Pixel& At(int x, int y) { return m_pixels[Index(x, y)]; }
  Pixel At(int x, int y) const { return m_pixels[Index(x, y)]; }

  bool IsOpaque() const;
  /// To and from the premultiplied colours that rasterisers work in.
  void MultiplyByAlpha();
  void DivideByAlpha();
  /// Replaces pixels, with the bottom left corner of `source` at (x, y). What falls outside is left out.
  void Paste(const Bitmap& source, int x, int y);
  /// What lies outside this picture comes out transparent.
  Bitmap Cropped(PixelRect area) const;
  /// Each new pixel is the mean of those that it covers.
  Bitmap Scaled(int width, int height) const;

 private:
  size_t Index(int x, int y) const;

  int m_width = 0;
  int m_height = 0;
  std::vector<Pixel> m_pixels;
};

}  // namespace engine

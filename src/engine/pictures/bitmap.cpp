/*
 * Does the pixel arithmetic of pictures in memory: rounding, clipping, alpha, copying and scaling.
 * Pixels lie in one array, bottom row first, and single pixels and rows are reached through Index,
 * which checks the bounds. Paste clips with PixelRect::Intersect, and Cropped is a Paste into a
 * new bitmap.
 */
#include "engine/pictures/bitmap.h"

namespace engine {

Pixel Pixel::From(Color color) {
  // Adding 0.5 rounds to the nearest step: 0.5 gives 128.
  const auto byte = [](float channel) { return ToInt<uint8_t>(channel * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

PixelRect PixelRect::Covering(const Rect& rect) {
  constexpr int kFar = 1 << 24;  // Leaves room to add and subtract.
  // Pixel i has its centre at i + 0.5, so this finds the first pixel whose centre is at or past
  // the edge. From 0.6 to 2.5 the edges are 1 and 2, which leaves pixel 1 alone; rectangles that
  // share an edge never share a pixel.
  const auto edge = [](float position) { return Clamp(CeilToInt(position - 0.5f), -kFar, kFar); };
  const int left = edge(rect.x), bottom = edge(rect.y);
  return {left, bottom, edge(rect.Max().x) - left, edge(rect.Max().y) - bottom};
}

PixelRect PixelRect::Intersect(const PixelRect& other) const {
  const int left = std::max(x, other.x), bottom = std::max(y, other.y);
  // Summed in 64 bits, as a position plus a size may not fit an int.
  const int64_t right = std::min(int64_t{x} + width, int64_t{other.x} + other.width);
  const int64_t top = std::min(int64_t{y} + height, int64_t{other.y} + other.height);
  if (right <= left || top <= bottom) return {};
  return {left, bottom, static_cast<int>(right - left), static_cast<int>(top - bottom)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : m_width(width), m_height(height) {
  if (std::min(width, height) < 0 || std::max(width, height) > kLongestSide) {
    throw Error("a picture cannot be {} x {}", width, height);
  }
  m_pixels.assign(static_cast<size_t>(width) * height, fill);
}

// Row asks for column 0, so it throws for a picture without columns.
size_t Bitmap::Index(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
    throw Error("({}, {}) is outside a picture of {} x {}", x, y, m_width, m_height);
  }
  return static_cast<size_t>(y) * m_width + x;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(m_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::MultiplyByAlpha() {
  for (Pixel& pixel : m_pixels) {
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

void Bitmap::DivideByAlpha() {
  for (Pixel& pixel : m_pixels) {
    // Alpha 0 would divide by zero and has no colour left to restore; 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // The round trip can lose a step: 100 at alpha 128 comes back as 199, not 200. The cap serves
    // channels brighter than their alpha.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
    }
  }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  // A source 5 wide pasted at x = -2 leaves columns 0 to 2 here, filled from its columns 2 to 4.
  const PixelRect area = Bounds().Intersect({x, y, source.m_width, source.m_height});
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::ranges::copy(source.Row(row - y).subspan(area.x - x, area.width), &At(area.x, row));
  }
}

Bitmap Bitmap::Cropped(PixelRect area) const {
  Bitmap part(area.width, area.height);
  // Negative offsets bring the area's corner to (0, 0): with area.x = 3, column 3 lands in column
  // 0.
  if (!Bounds().Intersect(area).IsEmpty()) part.Paste(*this, -area.x, -area.y);
  return part;
}

Bitmap Bitmap::Scaled(int width, int height) const {
  Bitmap scaled(width, height);
  if (m_pixels.empty()) return scaled;
  for (int y = 0; y < height; ++y) {
    // From 5 rows to 2, the new rows cover 0 to 1 and 2 to 4. When enlarging, the maximum makes
    // each new row cover at least one old one.
    const int bottom = y * m_height / height, top = std::max(bottom + 1, (y + 1) * m_height / height);
    for (int x = 0; x < width; ++x) {
      const int left = x * m_width / width, right = std::max(left + 1, (x + 1) * m_width / width);
      glm::dvec4 sum(0);  // Weighted by alpha, so that invisible pixels lend no colour.
      for (int row = bottom; row < top; ++row) {
        for (const Pixel p : Row(row).subspan(left, right - left)) sum += glm::dvec4(p.r, p.g, p.b, 1) * double(p.a);
      }
      // Wholly transparent: the pixel stays clear, and the division by the alpha sum is avoided.
      if (sum.a == 0) continue;
      // Colour is divided by the sum of alpha, but alpha by the number of pixels. An opaque red
      // and a clear pixel give full red at alpha 128.
      const Vec4 mean = glm::dvec4(glm::dvec3(sum) / sum.a, sum.a / ((right - left) * (top - bottom))) / 255.0;
      scaled.At(x, y) = Pixel::From({mean.r, mean.g, mean.b, mean.a});
    }
  }
  return scaled;
}

}  // namespace engine

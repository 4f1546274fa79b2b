/*
 * Keeps a picture in ordinary memory, with a record of the rows that have changed and of whether
 * it is opaque. SetPixels and Paste keep both up to date, and TakeChanges hands the rows over and
 * empties the record.
 */
#include "engine/pictures/texture.h"

#include "engine/core/types/type.h"

namespace engine {

Texture::Texture(Bitmap pixels, Sampling sampling) : sampling(sampling) { SetPixels(std::move(pixels)); }

std::shared_ptr<Texture> Texture::Decode(ByteView file) {
  std::optional<Bitmap> pixels = Bitmap::Decode(file);
  return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

void Texture::SetPixels(Bitmap pixels) {
  m_pixels = std::move(pixels);
  m_changes = m_pixels.Bounds();
  m_opaque = m_pixels.IsOpaque();
}

void Texture::Paste(const Bitmap& part, int x, int y) {
  const PixelRect area = m_pixels.Bounds().Intersect({x, y, part.Width(), part.Height()});
  if (area.IsEmpty()) return;
  m_pixels.Paste(part, x, y);
  // One see-through part makes this false until SetPixels looks at the whole picture again.
  m_opaque = m_opaque && part.IsOpaque();
  // An empty record must not take part in the min and max. Rows 2 to 4 and then 7 to 8 give 2 to
  // 8.
  const PixelRect earlier = m_changes.IsEmpty() ? area : m_changes;
  const int bottom = std::min(area.y, earlier.y), top = std::max(area.y + area.height, earlier.y + earlier.height);
  m_changes = {0, bottom, Width(), top - bottom};
}

PixelRect Texture::TakeChanges() { return std::exchange(m_changes, {}); }

void Texture::Describe(Type<Texture>& type) {
  type.Field("name", &Texture::name)
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height)
      .Static("Decode", &Decode);
}

void TargetTexture::Describe(Type<TargetTexture>& type) { type.Base<Texture>().Constructor<int, int>(); }

}  // namespace engine

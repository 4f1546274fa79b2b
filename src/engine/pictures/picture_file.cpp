/*
 * Writes an atlas as one block of bytes and reads it back. The layout is the sized PNG, two bytes
 * of sampling settings, and then for each sprite its sized name and eleven floats, up to the end
 * of the data. Writer and reader have to change together, as nothing in the data describes the
 * layout.
 */
#include "engine/pictures/picture_file.h"

#include "engine/core/service.h"

namespace engine {
namespace {

// Both directions go through this list, so its order is the order in the file.
std::array<float*, 11> NumbersOf(Sprite& s) {
  return {&s.rect.x,      &s.rect.y,        &s.rect.width,   &s.rect.height, &s.pivot.x,      &s.pivot.y,
          &s.border.left, &s.border.bottom, &s.border.right, &s.border.top,  &s.pixelsPerUnit};
}

void AppendSized(Bytes& out, ByteView bytes) {
  Append(out, static_cast<uint32_t>(bytes.size()));
  Append(out, bytes);
}

ByteView TakeSized(ByteReader& reader) { return reader.Take(reader.Read<uint32_t>()); }

struct PictureReading {
  bool skipsPixels = false;
};

std::shared_ptr<Texture> ReadTexture(ByteView png) {
  // The caller has already taken the PNG bytes from its reader, so what follows is read from the
  // same place whether or not they are decoded.
  return Service<PictureReading>().skipsPixels ? std::make_shared<Texture>(Bitmap(1, 1)) : Texture::Decode(png);
}

}  // namespace

void SkipPicturePixels() { Service<PictureReading>().skipsPixels = true; }

Bytes WritePictureFile(const SpriteAtlas& atlas) {
  // Throws for an atlas without sprites. The first sprite's texture stands for all of them.
  const Texture& texture = *atlas.sprites.at(0)->texture;
  Bytes out;
  AppendSized(out, texture.Pixels().EncodePng());
  Append<uint8_t>(out, texture.sampling.repeat);
  Append<uint8_t>(out, texture.sampling.reductions);
  for (const auto& sprite : atlas.sprites) {
    AppendSized(out, AsBytes(sprite->name));
    for (const float* number : NumbersOf(*sprite)) Append(out, *number);
  }
  return out;
}

std::shared_ptr<SpriteAtlas> ReadPictureFile(ByteView bytes, const std::string& name) {
  ByteReader reader(bytes);
  const std::shared_ptr<Texture> texture = ReadTexture(TakeSized(reader));
  if (!texture) throw FormatError("the picture \"{}\" cannot be decoded", name);
  texture->name = name;
  texture->sampling.repeat = reader.Read<uint8_t>() != 0;
  texture->sampling.reductions = reader.Read<uint8_t>();

  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = name;
  // The body runs before the test, so data that ends after the sampling bytes is not accepted as
  // an empty atlas.
  do {
    Sprite& sprite = *atlas->sprites.emplace_back(std::make_shared<Sprite>(texture));
    sprite.name = AsText(TakeSized(reader));
    for (float* number : NumbersOf(sprite)) *number = reader.Read<float>();
    // Written as a negation so that NaN is refused along with zero and negative numbers; WorldRect
    // divides by this value.
    if (!(sprite.pixelsPerUnit > 0)) throw FormatError("the sprite \"{}\" has no scale", sprite.name);
  } while (reader.Remaining() > 0);
  return atlas;
}

}  // namespace engine

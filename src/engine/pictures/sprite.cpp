/*
 * Builds sprites on shared textures and converts their pixel rectangles to texture and world
 * coordinates. Both constructors lead to the one that checks the texture, so the other methods use
 * it without a test.
 */
#include "engine/pictures/sprite.h"

#include "engine/core/types/type.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot) : Sprite(std::move(texture), {}, pivot) {
  // Runs after the other constructor has refused a null texture. `this->` is needed because the
  // parameter of the same name has been moved from.
  rect = {0, 0, this->texture->Size().x, this->texture->Size().y};
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot)
    : texture(std::move(texture)), rect(rect), pivot(pivot) {
  if (!this->texture) throw Error("a sprite needs a texture");
}

std::shared_ptr<Sprite> Sprite::Copy() const {
  auto copy = std::make_shared<Sprite>(texture, rect, pivot);
  // The constructor does not take these three, so a new field has to be added here too.
  copy->name = name;
  copy->border = border;
  copy->pixelsPerUnit = pixelsPerUnit;
  return copy;
}

Rect Sprite::Uv() const {
  // The minimum of 1 prevents a division by zero for a texture without pixels.
  const Vec2 size = glm::max(texture->Size(), Vec2(1));
  return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

Rect Sprite::WorldRect() const {
  // 200 x 100 pixels at 100 per unit are 2 x 1 units; a central pivot puts the corner at (-1,
  // -0.5).
  const Vec2 size = rect.Size() / pixelsPerUnit;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
  // Searches in order, so the first of several equal names wins.
  const auto found = std::ranges::find(sprites, spriteName, &Sprite::name);
  return found == sprites.end() ? nullptr : *found;
}

void Sprite::Describe(Type<Sprite>& type) {
  type.Constructor<std::shared_ptr<Texture>>()
      .Constructor<std::shared_ptr<Texture>, Rect, Vec2>()
      .Field("name", &Sprite::name)
      .Field("rect", &Sprite::rect)
      .Field("pivot", &Sprite::pivot)
      .Property("texture", &Sprite::texture)
      .Property("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

void SpriteAtlas::Describe(Type<SpriteAtlas>& type) {
  type.Field("name", &SpriteAtlas::name).Property("sprites", &SpriteAtlas::sprites).Method("Find", &SpriteAtlas::Find);
}

}  // namespace engine

// Named parts of textures, and the atlases that hold them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/pictures/texture.h"

namespace engine {

/// The widths of the four edges of a nine-slice picture, which do not stretch.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const Border&) const = default;
};

class Sprite : public Object {
 public:
  static void Describe(Type<Sprite>& type);

  /// A sprite at this many pixels per unit has one pixel to each canvas unit.
  static constexpr float kCanvasPixelsPerUnit = 100;

  /// The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f});
  /// Shares the texture.
  std::shared_ptr<Sprite> Copy() const;

  /// `rect` in texture coordinates.
  Rect Uv() const;
  /// Pixels to each canvas unit: 2 for what the packer draws.
  float Density() const { return pixelsPerUnit / kCanvasPixelsPerUnit; }
  /// In canvas units.
  Vec2 NativeSize() const { return rect.Size() / Density(); }
  /// In world units, round the pivot.
  Rect WorldRect() const;

  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;                                   ///< In the texture's pixels, from its bottom left corner.
  Vec2 pivot;                                  ///< From (0, 0) at the bottom left of `rect` to (1, 1).
  Border border;                               ///< In the texture's pixels.
  float pixelsPerUnit = kCanvasPixelsPerUnit;  ///< Pixels to each world unit.
};

class SpriteAtlas : public Object {
 public:
  static void Describe(Type<SpriteAtlas>& type);

  /// The atlas's own sprite, or null.
  std::shared_ptr<Sprite> Find(std::string_view spriteName) const;

  std::string name;
  std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine

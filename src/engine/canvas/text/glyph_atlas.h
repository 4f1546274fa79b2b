// The textures that hold glyphs, each painted at the very size at which the screen shows it.
#pragma once

#include <map>

#include "engine/canvas/text/font_face.h"
#include "engine/pictures/texture.h"

namespace engine {

struct AtlasGlyph {
  std::shared_ptr<Texture> texture;  ///< Null for a blank.
  Rect rect;                         ///< Pixels from the pen.
  Rect uv;
};

/// A full page is let go of, not wiped: the meshes that use it keep it, and it is freed with the last of them.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;
  /// Larger text is painted at this size and stretched.
  static constexpr float kLargestSize = 256;

  AtlasGlyph Get(const std::shared_ptr<const FontFace>& face, uint32_t glyph, const GlyphLook& look);

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  using Key = std::tuple<std::shared_ptr<const FontFace>, uint32_t, GlyphLook>;

  AtlasGlyph Store(const GlyphBitmap& bitmap);
  std::optional<PixelRect> Reserve(int width, int height);
  void StartPage();

  std::shared_ptr<Texture> m_page;
  std::vector<Shelf> m_shelves;
  std::map<Key, AtlasGlyph> m_glyphs;
};

}  // namespace engine

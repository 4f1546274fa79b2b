/*
 * Finds room for glyphs on texture pages and remembers where each went. On a miss, Get has Store
 * add a margin, Reserve a place on a shelf of the current page and paste the pixels there. When
 * the page has no room, StartPage begins another and forgets the earlier places.
 */
#include "engine/canvas/text/glyph_atlas.h"

namespace engine {
namespace {

/// Each glyph has a clear edge of its own, so that it fades out smoothly when it is turned or scaled.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

Bitmap WhiteWithMargin(const GlyphBitmap& glyph) {
  // Clear pixels are white as well, so interpolation at an edge changes the alpha and not the
  // colour.
  Bitmap pixels(glyph.width + 2 * kMargin, glyph.height + 2 * kMargin, {255, 255, 255, 0});
  for (int y = 0; y < glyph.height; ++y) {
    // The coverage starts with the top row, which goes to the highest row here.
    const std::span<Pixel> row = pixels.Row(kMargin + glyph.height - 1 - y);
    for (int x = 0; x < glyph.width; ++x) row[kMargin + x].a = glyph.coverage[y * glyph.width + x];
  }
  return pixels;
}

}  // namespace

AtlasGlyph GlyphAtlas::Get(const std::shared_ptr<const FontFace>& face, uint32_t glyph, const GlyphLook& look) {
  Key key{face, glyph, look};
  if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
  const AtlasGlyph stored = Store(face->Paint(glyph, look));
  // Must follow Store, which may clear the map when it starts a page.
  m_glyphs.emplace(std::move(key), stored);
  return stored;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  // Whatever passes this fits on an empty page, so the second Reserve below finds a place.
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) + 2 * kMargin > kPageSide) return {};
  const Bitmap pixels = WhiteWithMargin(bitmap);
  std::optional<PixelRect> place = m_page ? Reserve(pixels.Width(), pixels.Height()) : std::nullopt;
  if (!place) {
    StartPage();
    place = Reserve(pixels.Width(), pixels.Height());
  }
  m_page->Paste(pixels, place->x, place->y);

  const Vec2 size(place->width, place->height);
  // The bottom left corner: a top of 20 and a height of 24 give -4, and the margin makes it -5.
  const Vec2 corner(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
  constexpr float kSide = kPageSide;
  return {m_page,
          {corner.x, corner.y, size.x, size.y},
          {place->x / kSide, place->y / kSide, size.x / kSide, size.y / kSide}};
}

std::optional<PixelRect> GlyphAtlas::Reserve(int width, int height) {
  // Rounded up to steps of 8, so that heights 17 to 24 share a shelf.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      m_shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.used + width <= kPageSide; });
  if (shelf == m_shelves.end()) {
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + shelfHeight > kPageSide) return std::nullopt;
    shelf = m_shelves.insert(m_shelves.end(), {top, shelfHeight});
  }
  // The exchange yields the x before the shelf's used width grows.
  return PixelRect{std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

void GlyphAtlas::StartPage() {
  m_page = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide));
  m_page->name = "Glyphs";
  m_shelves.clear();
  // The entries point to the old page and would keep it alive.
  m_glyphs.clear();
}

}  // namespace engine

/*
 * Opens one font file in memory with both FreeType and HarfBuzz. Shape uses HarfBuzz to turn text
 * into glyph ids and advances in ems, and Paint has FreeType draw one such id at a pixel size.
 * Both libraries read m_file in place, so its bytes must stay unchanged while the handles live.
 * Paint is const but sets the size and glyph of the shared face, so calls on one FontFace must not
 * overlap.
 */
#include "engine/canvas/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/core/error.h"

namespace engine {
namespace {

// At a size of 28 pixels this adds one pixel of width.
constexpr float kThickening = 1.f / 28;  // ems

// Makes a C library's release function the deleter of a unique_ptr, which does not call it for
// null.
template <auto Free>
struct Freeing {
  void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<std::remove_pointer_t<T>, Freeing<Free>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return RoundToInt(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
  for (int row = 0; row < bitmap.height; ++row) {
    // A row can be padded, so the step is the pitch, while only `width` bytes are kept.
    const uint8_t* pixels = source.buffer + row * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
  }
  return bitmap;
}

}  // namespace

// Members are destroyed in reverse order, so `library` must stay first: the stroker and the face
// have to go before it.
struct FontFace::Handles {
  Handle<FT_Library, FT_Done_FreeType> library;
  Handle<FT_Face, FT_Done_Face> face;
  Handle<FT_Stroker, FT_Stroker_Done> stroker;
  Handle<hb_font_t*, hb_font_destroy> shaper;
};

FontFace::FontFace(std::vector<uint8_t> file) : m_file(std::move(file)), m_handles(std::make_unique<Handles>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw Error("The font library did not start");
  // Each handle is stored as soon as it exists, so that a throw further down still frees it.
  m_handles->library.reset(library);

  FT_Face face = nullptr;
  const bool opened = FT_New_Memory_Face(library, m_file.data(), static_cast<FT_Long>(m_file.size()), 0, &face) == 0;
  m_handles->face.reset(face);
  // `opened` is tested first because the other tests read the face. Shape divides by units_per_EM,
  // so zero is refused here.
  if (!opened || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw FormatError("Not an outline font");

  FT_Stroker stroker = nullptr;
  FT_Stroker_New(library, &stroker);
  m_handles->stroker.reset(stroker);

  // HarfBuzz counts references: the font keeps the face and the face the blob, so these two
  // handles may end with the constructor.
  const Handle<hb_blob_t*, hb_blob_destroy> blob(
      hb_blob_create(reinterpret_cast<const char*>(m_file.data()), m_file.size(), HB_MEMORY_MODE_READONLY, {}, {}));
  const Handle<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  m_handles->shaper.reset(hb_font_create(tables.get()));
}

FontFace::~FontFace() = default;

// Index 0 is FreeType's answer for a character that the font lacks.
bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(m_handles->face.get(), character) != 0; }

bool FontFace::IsBold() const { return m_handles->face->style_flags & FT_STYLE_FLAG_BOLD; }

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, size_t first, size_t count, bool rightToLeft) const {
  const Handle<hb_buffer_t*, hb_buffer_destroy> owned(hb_buffer_create());
  hb_buffer_t* buffer = owned.get();
  // The whole text goes in as context, and only the given range is shaped. Clusters therefore
  // count from the start of `text`, not from `first`.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), first,
                      static_cast<int>(count));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Fills in only what is still unset, so the direction chosen above stays.
  hb_buffer_guess_segment_properties(buffer);
  // Without optional ligatures each Latin letter keeps a glyph of its own, for the caret and for letter spacing.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  // A feature count of 0 leaves ligatures on for right-to-left text.
  hb_shape(m_handles->shaper.get(), buffer, &noLigatures, rightToLeft ? 0 : 1);
  // HarfBuzz returns right-to-left glyphs from left to right as seen, so reversing gives reading
  // order.
  if (rightToLeft) hb_buffer_reverse(buffer);

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper works in font units by default: an advance of 1024 with 2048 units per em becomes
  // 0.5.
  const float em = m_handles->face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < length; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                      Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
  return glyphs;
}

GlyphBitmap FontFace::Paint(uint32_t id, const GlyphLook& look) const {
  FT_Face face = m_handles->face.get();
  // Light hinting moves points up and down only, so the advances that the layout used still hold.
  if (FT_Set_Char_Size(face, 0, Fixed(look.size), 72, 72) ||
      FT_Load_Glyph(face, id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) || face->glyph->outline.n_points == 0) {
    return {};
  }
  const float thickening = look.thicken ? look.size * kThickening : 0;
  if (look.thicken) FT_Outline_EmboldenXY(&face->glyph->outline, Fixed(thickening), Fixed(thickening / 2));
  // Emboldening widens the outline to the right, so it moves back by half: at 28 pixels, one pixel
  // wider and half a pixel left.
  FT_Outline_Translate(&face->glyph->outline, Fixed(look.shift - thickening / 2), 0);

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (look.outline > 0) {
    FT_Stroker stroker = m_handles->stroker.get();
    FT_Stroker_Set(stroker, Fixed(look.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border alone, which fills as the whole enlarged shape.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  }
  const bool painted = glyph && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Taken over only now, because the calls above may free the glyph and put another in its place.
  const Handle<FT_Glyph, FT_Done_Glyph> owned(glyph);
  return painted ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace engine

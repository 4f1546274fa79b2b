/*
 * Builds the mesh of one layer from glyphs that are already placed. Ink comes from the shared
 * GlyphAtlas, asked for in pixels and scaled back to local units, while pictures use their
 * sprite's own texture. Whatever shows nothing in the layer still adds an empty quad, so quad i
 * belongs to glyph i in each layer.
 */
#include "engine/canvas/text/text_painter.h"

#include "engine/canvas/text/glyph_atlas.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr float kCapitalHeight = 0.72f;  // ems
/// Glyphs are painted for this many places within a pixel, which keeps small letters evenly spaced.
constexpr float kShifts = 3;
constexpr float kLargestShiftedSize = 32;

float RoundTo(float value, float steps) { return std::round(value * steps) / steps; }

void AddInk(CanvasMesh& mesh, const TextGlyph& glyph, Vec2 pen, float size, float pixelsPerUnit,
            const TextLayer& layer) {
  // Pixels for each local unit. Beyond the atlas's largest size it stops growing, and the painted
  // glyph is stretched instead.
  const float density = std::min(pixelsPerUnit, GlyphAtlas::kLargestSize / size);
  // Quarter pixels let nearby sizes ask for the same look: 24.1 becomes 24, and 24.2 becomes
  // 24.25.
  GlyphLook look{.size = std::max(RoundTo(size * density, 4), 1.f),
                 .outline = RoundTo(std::min(layer.outline, size / 2) * density, 4),
                 .thicken = glyph.style.bold && !glyph.face->IsBold()};
  const Vec2 exact = (pen + glyph.offset * size) * density;
  // Rounding comes before the split into pixel and shift, so that it can carry: 10.4 gives pixel
  // 10 and a shift of 1/3, but 10.9 gives pixel 11 and none.
  const float x = RoundTo(exact.x, look.size <= kLargestShiftedSize ? kShifts : 1);
  look.shift = RoundTo(x - std::floor(x), kShifts);
  // The layer's offset is rounded by itself and left out of the shift, so a shadow uses the same
  // shift as its letter.
  const Vec2 origin = Vec2(std::floor(x), std::round(exact.y)) + glm::round(layer.offset * density);

  const AtlasGlyph painted = Service<GlyphAtlas>().Get(glyph.face, glyph.id, look);
  if (painted.texture) mesh.UseTexture(painted.texture);
  const Vec2 corner = (origin + painted.rect.Min()) / density, extent = painted.rect.Size() / density;
  const std::optional<Color> tagged = layer.isFace ? glyph.style.color : std::nullopt;
  mesh.AddRect({corner.x, corner.y, extent.x, extent.y}, painted.uv,
               tagged ? tagged->WithAlpha(tagged->a * layer.top.a) : layer.top);
  if (tagged || layer.top == layer.bottom) return;
  // The last four vertices are those of the quad just added. At size 20, a vertex 7.2 above the
  // baseline gets an even mix, and anything below the baseline gets the bottom colour.
  for (Vertex& vertex : std::span(mesh.vertices).last(4)) {
    const float height = (vertex.position.y - pen.y) / (kCapitalHeight * size);
    vertex.color = Pixel::From(Lerp(layer.bottom, layer.top, Clamp01(height)));
  }
}

}  // namespace

CanvasMesh TextPainter::Paint(const TextLayer& layer) const {
  CanvasMesh mesh;
  for (size_t i = 0; i < text.size(); ++i) {
    const TextGlyph& glyph = text[i];
    // The kind is tested first because other glyphs have -1 as their picture.
    const Sprite* picture = glyph.kind == TextGlyph::Kind::Picture ? pictures[glyph.style.picture].get() : nullptr;
    if (glyph.kind == TextGlyph::Kind::Ink) {
      AddInk(mesh, glyph, pens[i], size, pixelsPerUnit, layer);
    } else if (picture && layer.isFace) {
      mesh.UseTexture(picture->texture);
      // The picture is centred on the middle of the capitals: at size 20 it reaches from -2.8 to
      // 17.2, around 7.2.
      mesh.AddRect({pens[i].x, pens[i].y + (kCapitalHeight - 1) * size / 2, glyph.advance * size, size}, picture->Uv(),
                   kWhite.WithAlpha(layer.top.a));
    } else {
      mesh.AddRect({pens[i].x, pens[i].y, 0, 0}, {}, layer.top);
    }
  }
  return mesh;
}

}  // namespace engine

/*
 * Shapes the object's text once and derives its preferred size, shown font size, pen positions and
 * mesh from the kept glyphs. Glyphs fills the cache and the list of pictures together, and Reshape
 * empties the cache when something that affects shaping changes. Size, wrapping and alignment are
 * applied afterwards, at each call, so changing them needs no new shaping.
 */
#include "engine/canvas/text/text.h"

#include "engine/canvas/text/text_painter.h"
#include "engine/core/text/unicode.h"

namespace engine {

const ShapedText& Text::Glyphs() {
  if (m_glyphs) return *m_glyphs;
  // The default font is asked for only when there is text to show. An empty text without a font
  // keeps an empty list, so it counts as shaped.
  const std::shared_ptr<Font> font = m_font || m_text.empty() ? m_font : Font::Default();
  if (!font) return m_glyphs.emplace();

  Layout::CountWork();
  const StyledText styled = (m_tags ? ParseMarkup : PlainText)(ToCodePoints(m_text), m_bold);
  std::vector<float> widths;
  m_pictures.clear();
  for (const std::string& name : styled.pictures) {
    // A sprite that is not found still takes its place as null, because the styles refer to
    // pictures by index.
    const std::shared_ptr<Sprite>& sprite = m_pictures.emplace_back(m_sprites ? m_sprites->Find(name) : nullptr);
    if (!sprite) Log::Error("The text \"{}\" has no sprite named \"{}\"", GetObject().Name(), name);
    // Pictures are one em high, so a sprite of 64 by 32 is 2 ems wide.
    widths.push_back(sprite ? sprite->rect.width / sprite->rect.height : 0);
  }
  return m_glyphs.emplace(ShapeText(styled, *font, widths));
}

TextFormat Text::Format(float size) {
  // Wrapping needs a width that was given. Otherwise the box takes its width from the text, and
  // the text would wrap at a width of its own making.
  return {size, m_lineSpacing, m_wrap && Frame().HasLength(0), FractionOf(m_align)};
}

float Text::PreferredWidth() { return MeasureText(Glyphs(), {.size = m_size, .wrap = false}, 0).x; }

// It measures at the full font size, not the shrunk one, so the suggested height does not depend
// on shrinking.
float Text::PreferredHeight() { return MeasureText(Glyphs(), Format(m_size), Frame().Size().x).y; }

float Text::ShownSize() {
  const bool shrinks = m_minSize > 0 && m_minSize < m_size;
  return shrinks ? FittingSize(Glyphs(), Format(m_size), Frame().Size(), m_minSize) : m_size;
}

std::vector<Vec2> Text::Pens() { return PlaceGlyphs(Glyphs(), Format(ShownSize()), Frame().LocalRect()); }

void Text::SuggestSize() {
  if (GetObject().IsAssembling()) return;
  for (AxisIndex axis : {0, 1}) {
    if (!Frame().HasLength(axis)) Frame().SuggestLength(axis, Measure(axis));
  }
}

CanvasMesh Text::BuildWithEffects() {
  const auto faded = [&](Color color) { return color.WithAlpha(color.a * Alpha()); };
  std::vector<TextLayer> layers;
  // The shadow is given the outline's width too, so it is as thick as the outlined letters. Layers
  // are pushed from back to front.
  if (m_shadow != Vec2()) layers.push_back({faded(m_shadowColor), faded(m_shadowColor), m_outline, m_shadow});
  if (m_outline > 0) layers.push_back({faded(m_outlineColor), faded(m_outlineColor), m_outline});
  layers.push_back({.top = GetColor(), .bottom = m_gradient ? faded(*m_gradient) : GetColor(), .isFace = true});

  const std::vector<Vec2> pens = Pens();
  // The painter only refers to the glyphs, pens and pictures, so `pens` needs a name here. Pens
  // has already called Glyphs, which filled m_pictures.
  const TextPainter painter{Glyphs(), pens, m_pictures, ShownSize(), PixelsPerUnit()};
  CanvasMesh mesh;
  for (const TextLayer& layer : layers) {
    CanvasMesh coat = painter.Paint(layer);
    ApplyEffects(coat);
    mesh.Append(coat);
  }
  return mesh;
}

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::GetText, &Text::SetText)
      .Field("font", &Text::GetFont, &Text::SetFont)
      .Field("bold", &Text::IsBold, &Text::SetBold)
      .Field("tags", &Text::ReadsTags, &Text::SetReadsTags)
      .Field("sprites", &Text::Sprites, &Text::SetSprites)
      .Field("size", &Text::FontSize, &Text::SetFontSize)
      .Field("minSize", &Text::MinSize, &Text::SetMinSize)
      .Field("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Field("wrap", &Text::Wraps, &Text::SetWraps)
      .Field("align", &Text::Alignment, &Text::SetAlignment)
      .Field("gradient", &Text::Gradient, &Text::SetGradient)
      .Field("outline", &Text::Outline, &Text::SetOutline)
      .Field("outlineColor", &Text::OutlineColor, &Text::SetOutlineColor)
      .Field("shadow", &Text::Shadow, &Text::SetShadow)
      .Field("shadowColor", &Text::ShadowColor, &Text::SetShadowColor)
      .Property("preferredWidth", &Text::PreferredWidth)
      .Property("preferredHeight", &Text::PreferredHeight);
}

}  // namespace engine

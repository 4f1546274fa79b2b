// Text on a canvas, in any script. Its measurements are right as soon as a property has been set.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text/text_layout.h"

namespace engine {

/// Along an axis for which its object has been given no size, it is as large as its text. It is not touchable at first.
class Text : public Graphic, public Measurable {
 public:
  static void Describe(Type<Text>& type);
  Text() { touchable = false; }

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { Reshape(m_text, std::move(text)); }
  /// Null is Font::Default.
  const std::shared_ptr<Font>& GetFont() const { return m_font; }
  void SetFont(std::shared_ptr<Font> font) { Reshape(m_font, std::move(font)); }
  bool IsBold() const { return m_bold; }
  void SetBold(bool bold) { Reshape(m_bold, bold); }
  /// Whether the tags of markup.h are read. Switch it off for what players have typed.
  bool ReadsTags() const { return m_tags; }
  void SetReadsTags(bool tags) { Reshape(m_tags, tags); }
  /// Where sprite tags find their pictures.
  const std::shared_ptr<SpriteAtlas>& Sprites() const { return m_sprites; }
  void SetSprites(std::shared_ptr<SpriteAtlas> sprites) { Reshape(m_sprites, std::move(sprites)); }

  float FontSize() const { return m_size; }
  void SetFontSize(float size) { Reflow(m_size, size > 1 ? size : 1); }
  /// When above 0, text that does not fit its box shrinks, down to this size.
  float MinSize() const { return m_minSize; }
  void SetMinSize(float size) { Change(m_minSize, size); }
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float factor) { Reflow(m_lineSpacing, factor); }
  bool Wraps() const { return m_wrap; }
  void SetWraps(bool wrap) { Reflow(m_wrap, wrap); }
  Align Alignment() const { return m_align; }
  void SetAlignment(Align align) { Change(m_align, align); }

  /// With one, the letters fade from their colour at the top to this at the foot.
  std::optional<Color> Gradient() const { return m_gradient; }
  void SetGradient(std::optional<Color> foot) { Change(m_gradient, foot); }
  float Outline() const { return m_outline; }
  void SetOutline(float width) { Change(m_outline, width); }
  Color OutlineColor() const { return m_outlineColor; }
  void SetOutlineColor(Color color) { Change(m_outlineColor, color); }
  Vec2 Shadow() const { return m_shadow; }
  void SetShadow(Vec2 offset) { Change(m_shadow, offset); }
  Color ShadowColor() const { return m_shadowColor; }
  void SetShadowColor(Color color) { Change(m_shadowColor, color); }

  /// Of the longest line when nothing wraps.
  float PreferredWidth();
  /// At the width that the box has now.
  float PreferredHeight();
  /// The font size after shrinking to fit.
  float ShownSize();
  const ShapedText& Glyphs();
  /// In local space, one for each glyph.
  std::vector<Vec2> Pens();

  float Measure(AxisIndex axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
  bool FollowsPixels() const override { return true; }

 protected:
  void OnCreate() override { SuggestSize(); }
  void OnResized() override { SuggestSize(); }
  /// Effects see each layer apart, with one quad for each glyph in reading order.
  CanvasMesh BuildWithEffects() override;

 private:
  template <class T>
  void Reflow(T& member, std::type_identity_t<T> value) {
    if (!Change(member, std::move(value))) return;
    SuggestSize();
    InvalidateLayout();
  }
  template <class T>
  void Reshape(T& member, std::type_identity_t<T> value) {
    if (member != value) m_glyphs.reset();
    Reflow(member, std::move(value));
  }
  void SuggestSize();
  TextFormat Format(float size);

  std::string m_text;
  std::shared_ptr<Font> m_font;
  std::shared_ptr<SpriteAtlas> m_sprites;
  bool m_bold = false;
  bool m_tags = true;
  bool m_wrap = true;
  float m_size = 24;
  float m_minSize = 0;
  float m_lineSpacing = 1;
  Align m_align = Align::Center;

  std::optional<Color> m_gradient;
  float m_outline = 0;
  Color m_outlineColor = kBlack;
  Vec2 m_shadow;
  Color m_shadowColor = kBlack.WithAlpha(0.5f);

  std::optional<ShapedText> m_glyphs;
  std::vector<std::shared_ptr<Sprite>> m_pictures;
};

}  // namespace engine

// Sprites, textures and plain rectangles on a canvas.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout.h"

namespace engine {

/// Where a partly filled image starts, as in a progress bar or a clock.
enum class FillFrom { None, Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite with a border is drawn in nine slices. One that was never given a sprite is a rectangle of its colour; one
/// whose sprite is missing shows nothing. Until its object is given a size, it has that of its sprite.
class Image : public Graphic, public Measurable {
 public:
  static void Describe(Type<Image>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  /// Sizes the object to the sprite.
  void UseNativeSize();

  FillFrom Fill() const { return m_fill; }
  void SetFill(FillFrom fill) { Change(m_fill, fill); }
  float FillAmount() const { return m_amount; }
  /// From 0 to 1.
  void SetFillAmount(float amount) { Change(m_amount, amount > 0 ? std::min(amount, 1.f) : 0); }

  bool KeepsAspect() const { return m_keepAspect; }
  void SetKeepsAspect(bool keep) { Change(m_keepAspect, keep); }
  float BorderScale() const { return m_borderScale; }
  /// With 0 the sprite is stretched whole.
  void SetBorderScale(float scale) { Change(m_borderScale, scale); }

  float Measure(AxisIndex axis) override;

 protected:
  void BuildMesh(CanvasMesh& mesh) override;

 private:
  Rect DrawnRect();
  Rect FilledPart(const Rect& whole) const;

  std::shared_ptr<Sprite> m_sprite;
  bool m_blankWithoutSprite = false;
  FillFrom m_fill = FillFrom::None;
  float m_amount = 1;
  bool m_keepAspect = false;
  float m_borderScale = 1;
};

/// Any texture, such as a downloaded picture or what a camera drew. Without one it shows nothing.
class TextureImage : public Graphic {
 public:
  static void Describe(Type<TextureImage>& type);

  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { Change(m_texture, std::move(texture)); }
  Rect Uv() const { return m_uv; }
  void SetUv(Rect uv) { Change(m_uv, uv); }
  void UseNativeSize();

 protected:
  void BuildMesh(CanvasMesh& mesh) override;

 private:
  std::shared_ptr<Texture> m_texture;
  Rect m_uv{0, 0, 1, 1};
};

}  // namespace engine

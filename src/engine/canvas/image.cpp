#include "engine/canvas/image.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  Change(m_blankWithoutSprite, true);
  if (!Change(m_sprite, std::move(sprite))) return;
  if (m_sprite) {
    for (AxisIndex axis : {0, 1}) Frame().SuggestLength(axis, Measure(axis));
  }
  InvalidateLayout();
}

void Image::UseNativeSize() {
  if (m_sprite) Frame().SetSize(m_sprite->NativeSize());
}

float Image::Measure(AxisIndex axis) { return m_sprite ? m_sprite->NativeSize()[axis] : Frame().Size()[axis]; }

Rect Image::DrawnRect() {
  const Rect rect = Frame().LocalRect();
  if (!m_keepAspect || !m_sprite) return rect;
  const Vec2 stretch = rect.Size() / m_sprite->rect.Size();
  const Vec2 size = m_sprite->rect.Size() * std::min(stretch.x, stretch.y);
  const Vec2 corner = rect.Min() + (rect.Size() - size) * Frame().Pivot();
  return {corner.x, corner.y, size.x, size.y};
}

Rect Image::FilledPart(const Rect& whole) const {
  Rect part = whole;
  if (m_fill == FillFrom::Left || m_fill == FillFrom::Right) part.width *= m_amount;
  if (m_fill == FillFrom::Bottom || m_fill == FillFrom::Top) part.height *= m_amount;
  if (m_fill == FillFrom::Right) part.x += whole.width - part.width;
  if (m_fill == FillFrom::Top) part.y += whole.height - part.height;
  return part;
}

void Image::BuildMesh(CanvasMesh& mesh) {
  const Rect rect = DrawnRect();
  const bool isEmpty = rect.width <= 0 || rect.height <= 0 || (m_fill != FillFrom::None && m_amount == 0);
  if (isEmpty || (m_blankWithoutSprite && !m_sprite)) return;
  if (m_sprite) mesh.UseTexture(m_sprite->texture);
  const Rect uv = m_sprite ? m_sprite->Uv() : Rect{0, 0, 1, 1};

  if (m_fill == FillFrom::Clockwise || m_fill == FillFrom::Anticlockwise) {
    mesh.AddSector(rect, uv, m_fill == FillFrom::Clockwise ? 0 : 1 - m_amount, m_amount, GetColor());
  } else if (m_sprite && m_sprite->border != Border() && m_borderScale > 0) {
    mesh.AddSliced(FilledPart(rect), *m_sprite, m_borderScale, GetColor());
  } else {
    mesh.AddRect(FilledPart(rect), FilledPart(uv), GetColor());
  }
}

void TextureImage::UseNativeSize() {
  if (m_texture) Frame().SetSize(m_texture->Size() * glm::abs(m_uv.Size()));
}

void TextureImage::BuildMesh(CanvasMesh& mesh) {
  if (!m_texture) return;
  mesh.UseTexture(m_texture);
  mesh.AddRect(Frame().LocalRect(), m_uv, GetColor());
}

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::GetSprite, &Image::SetSprite)
      .Field("blank", &Image::m_blankWithoutSprite)
      .Field("fill", &Image::Fill, &Image::SetFill)
      .Field("amount", &Image::FillAmount, &Image::SetFillAmount)
      .Field("keepAspect", &Image::KeepsAspect, &Image::SetKeepsAspect)
      .Field("borderScale", &Image::BorderScale, &Image::SetBorderScale)
      .Method("UseNativeSize", &Image::UseNativeSize);
}

void TextureImage::Describe(Type<TextureImage>& type) {
  type.Base<Graphic>()
      .Field("texture", &TextureImage::GetTexture, &TextureImage::SetTexture)
      .Field("uv", &TextureImage::Uv, &TextureImage::SetUv)
      .Method("UseNativeSize", &TextureImage::UseNativeSize);
}

}  // namespace engine

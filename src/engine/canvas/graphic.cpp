#include "engine/canvas/graphic.h"

#include "engine/canvas/layout/layout.h"

namespace engine {

Color Graphic::Tint() const {
  if (m_tintSeconds <= 0) return m_tintTo;
  const auto elapsed = static_cast<float>(Clock::Real() - m_tintStart);
  return elapsed >= m_tintSeconds ? m_tintTo : Lerp(m_tintFrom, m_tintTo, elapsed / m_tintSeconds);
}

void Graphic::FadeTint(Color to, float seconds) {
  m_tintFrom = Tint();
  m_tintTo = to;
  m_tintStart = Clock::Real();
  m_tintSeconds = seconds;
}

const std::shared_ptr<const CanvasMesh>& Graphic::Mesh(float pixelsPerUnit) {
  Change(m_meshRect, Frame().LocalRect());
  if (FollowsPixels()) Change(m_pixelsPerUnit, pixelsPerUnit);
  if (!m_mesh) {
    Layout::CountWork();
    auto mesh = std::make_shared<CanvasMesh>();
    Guarded("building a graphic", [&] { *mesh = BuildWithEffects(); });
    m_mesh = std::move(mesh);
  }
  return m_mesh;
}

void Graphic::BuildMesh(CanvasMesh& mesh) { mesh.AddRect(Frame().LocalRect(), {0, 0, 1, 1}, m_color); }

CanvasMesh Graphic::BuildWithEffects() {
  CanvasMesh mesh;
  BuildMesh(mesh);
  ApplyEffects(mesh);
  return mesh;
}

void Graphic::ApplyEffects(CanvasMesh& mesh) {
  for (MeshEffect* effect : RunningOn<MeshEffect>(GetObject())) effect->Modify(mesh);
}

void MeshEffect::InvalidateMesh() {
  if (const Ref<Graphic> graphic = Get<Graphic>()) graphic->InvalidateMesh();
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Widget>()
      .Field("color", &Graphic::GetColor, &Graphic::SetColor)
      .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
      .Field("touchable", &Graphic::touchable)
      .Field("material", &Graphic::material)
      .Method("FadeTint", &Graphic::FadeTint);
}

void GraphicGroup::Describe(Type<GraphicGroup>& type) {
  type.Base<Widget>()
      .Field("alpha", &GraphicGroup::alpha)
      .Field("interactable", &GraphicGroup::interactable)
      .Field("touchable", &GraphicGroup::touchable);
}

}  // namespace engine

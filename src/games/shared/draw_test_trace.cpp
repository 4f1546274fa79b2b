/*
 * Collects world positions into one line object, which is built with the first dot and destroyed
 * by Clear. The colour is kept in the component, so it outlasts the line.
 */
#include "games/shared/draw_test_trace.h"

#include "engine/core/random.h"

namespace games::shared {

void DrawTestTrace::OnAttach() {
  // Each bit lights one channel: the six pure hues, and white.
  const int channels = Random::Int(1, 8);
  // The lit channels share one brightness: channels 5 with 0.6 gives (0.6, 0, 0.6).
  const float brightness = Random::Float();
  const auto level = [&](int bit) { return channels & bit ? brightness : 0; };
  m_color = Color{level(1), level(2), level(4)};
}

void DrawTestTrace::SetColor(Color color) {
  m_color = color;
  if (lineRender) lineRender->color = color;
}

void DrawTestTrace::AddDot(Vec3 pos) {
  if (!lineRender) {
    lineRender = SceneObject::Create("LineRender", &GetObject())->Add<WorldLine>();
    lineRender->color = m_color;
    lineRender->width = kWidth;
  }
  lineRender->points.push_back(pos);
}

void DrawTestTrace::Clear() {
  // Destroys the whole child object. The null reference makes the next AddDot build a new line.
  if (lineRender) lineRender->GetObject().Destroy();
  lineRender = nullptr;
}

void DrawTestTrace::Describe(Type<DrawTestTrace>& type) {
  type.Base<Component>()
      .Field("color", &DrawTestTrace::m_color, &DrawTestTrace::SetColor)
      .Property("iDotNum", &DrawTestTrace::TracePosCount)
      .Method("SetColor", &DrawTestTrace::SetColor)
      .Method("AddDot", &DrawTestTrace::AddDot)
      .Method("TracePosCount", &DrawTestTrace::TracePosCount)
      .Method("Clear", &DrawTestTrace::Clear);
}

}  // namespace games::shared

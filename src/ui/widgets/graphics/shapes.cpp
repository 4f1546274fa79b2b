/*
 * Draws a disc from a cached fan of triangles, and tests a point against a polygon. BuildMesh
 * remakes the disc only when the radius or segment count differs from those of the last one.
 */
#include "ui/widgets/graphics/shapes.h"

namespace ui {

void CircleUI::BuildMesh(CanvasMesh& target) {
  if (!mesh || Radius != createRadius || Segments != createSegments) mesh = CreateCircleMesh(Radius, Segments);
  target.Append(*mesh);
}

/// White, whatever the graphic's colour.
std::shared_ptr<const CanvasMesh> CircleUI::CreateCircleMesh(float radius, int segments) {
  createRadius = radius;
  createSegments = segments;
  auto circle = std::make_shared<CanvasMesh>();
  circle->AddVertex({}, {}, kWhite);
  for (int i = 0; i < segments; ++i) {
    const float angle = -2 * kPi * i / segments;
    circle->AddVertex(radius * Vec2(std::cos(angle), std::sin(angle)), {}, kWhite);
  }
  // The remainder closes the ring: with 10 segments the last triangle is 0, 10, 1.
  for (int i = 1; i <= segments; ++i) circle->AddTriangle(0, i, i % segments + 1);
  return circle;
}

void CircleUI::Describe(Type<CircleUI>& type) {
  type.Base<Graphic>()
      .Field("Radius", &CircleUI::Radius, &CircleUI::SetRadius)
      .Field("Segments", &CircleUI::Segments, &CircleUI::SetSegments);
}

bool UIPolygonGraphicRaycast::Contains(Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    // Counts the edges crossed to the right of the point; an odd number means inside. A level edge
    // fails the first test, so the division never meets zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

}  // namespace ui

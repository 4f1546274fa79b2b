// Graphics that are not rectangles.
#pragma once

#include "engine/canvas/graphic.h"
#include "ui/prelude.h"

namespace ui {

/// A white disc round its object's origin. Its colour does not tint it.
class CircleUI : public Graphic {
 public:
  void SetRadius(float radius) { Change(Radius, radius); }
  void SetSegments(int segments) { Change(Segments, Clamp(segments, 0, kMostSegments)); }
  /// The circle as last made; it is made again only for another radius or number of segments.
  const std::shared_ptr<const CanvasMesh>& GeneratedMesh() const { return mesh; }

  static void Describe(Type<CircleUI>& type);

 private:
  static constexpr int kMostSegments = 4096;

  void BuildMesh(CanvasMesh& target) override;
  std::shared_ptr<const CanvasMesh> CreateCircleMesh(float radius, int segments);

  float Radius = 100;
  int Segments = 10;
  std::shared_ptr<const CanvasMesh> mesh;
  float createRadius = 0;
  int createSegments = 0;
};

/// Draws nothing, and takes the pointer within a polygon.
class UIPolygonGraphicRaycast : public Graphic {
 public:
  std::vector<Vec2> points;  ///< In local space.

  bool Contains(Vec2 point) override;

  static void Describe(Type<UIPolygonGraphicRaycast>& type) {
    type.Base<Graphic>().Field("points", &UIPolygonGraphicRaycast::points);
  }

 private:
  void BuildMesh(CanvasMesh&) override {}
};

}  // namespace ui

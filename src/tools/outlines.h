// Outlines that mark an otherwise invisible object, for whatever tool inspects a scene.
#pragma once

#include "tools/prelude.h"

namespace tools {

/// Everything is in world space.
class IDebugDraw {
 public:
  virtual ~IDebugDraw() = default;
  virtual void Line(Vec3 from, Vec3 to, Color color) = 0;
  virtual void Sphere(Vec3 center, float radius, bool solid, Color color) = 0;
  /// Solid, and along the world's axes.
  virtual void Box(Vec3 center, Vec3 size, Color color) = 0;
};

/// Its size and direction are its object's.
class Outline : public Component {
 public:
  virtual void DrawSelected(IDebugDraw& draw) const = 0;
};

/// Across the object, and back from its middle.
struct GizmosLine : Outline {
  void DrawSelected(IDebugDraw& draw) const override;
};

struct GizmosNode : Outline {
  void DrawSelected(IDebugDraw& draw) const override;
};

struct GizmosSphere : Outline {
  void DrawSelected(IDebugDraw& draw) const override;
};

struct GizmosQuad : Outline {
  void DrawSelected(IDebugDraw& draw) const override;
  /// Its upright rectangle, and a line back from the middle.
  static void DrawGizmosQuad(IDebugDraw& draw, const SceneObject& object, Color color);
};

struct GizmosCircle : Outline {
  void DrawSelected(IDebugDraw& draw) const override;
  int nodeCounts = 12;
};

struct GizmosCube : Outline {
  void DrawSelected(IDebugDraw& draw) const override { DrawGizmosCube(draw, GetObject(), kWhite); }
  static void DrawGizmosCube(IDebugDraw& draw, const SceneObject& object, Color color);
};

void RegisterOutlineTypes();

}  // namespace tools

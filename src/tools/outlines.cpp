/*
 * Draws marks for scene objects from their current position, rotation and scale, and keeps nothing
 * between calls. Pen maps a unit cube onto the object for the line, the cube and DrawGizmosQuad;
 * the other marks work out their world coordinates themselves.
 */
#include "tools/outlines.h"

namespace tools {
namespace {

constexpr Color kBlue{0, 0, 1}, kYellow{1, 0.92f, 0.016f}, kGreen{0, 1, 0}, kRed{1, 0, 0}, kCyan{0, 1, 1};

/// Draws in a space where the object is the unit cube round the origin.
struct Pen {
  void Line(Vec3 from, Vec3 to) const { draw.Line(InWorld(from), InWorld(to), color); }
  void Square(float z) const {
    for (const float side : {-0.5f, 0.5f}) {
      Line({-0.5f, side, z}, {0.5f, side, z});
      Line({side, -0.5f, z}, {side, 0.5f, z});
    }
  }
  // Scale comes first, then rotation, then position. With scale (4, 1, 1), a quarter turn from x
  // to y and position (10, 0, 0), the point (0.5, 0, 0) lands at (10, 2, 0).
  Vec3 InWorld(Vec3 point) const { return object.Position() + object.Rotation() * (point * object.WorldScale()); }

  IDebugDraw& draw;
  const SceneObject& object;
  Color color;
};

// Only the x scale counts, so an unevenly scaled object still gets a round mark.
float Radius(const SceneObject& object) { return object.WorldScale().x / 2; }

}  // namespace

void GizmosLine::DrawSelected(IDebugDraw& draw) const {
  const Pen pen{draw, GetObject(), kBlue};
  pen.Line(kRight / 2.f, -kRight / 2.f);
  pen.Line(Vec3(0), -kForward);
}

void GizmosNode::DrawSelected(IDebugDraw& draw) const {
  draw.Sphere(GetObject().Position(), Radius(GetObject()), false, kYellow);
}

void GizmosSphere::DrawSelected(IDebugDraw& draw) const {
  draw.Sphere(GetObject().Position(), Radius(GetObject()), true, kRed);
}

void GizmosQuad::DrawSelected(IDebugDraw& draw) const {
  const Vec3 scale = GetObject().WorldScale();
  // The box ignores rotation and lies flat: scale (2, 3, 1) gives 2 along x and 3 along z.
  draw.Box(GetObject().Position(), {scale.x, 0, scale.y}, kGreen);
}

void GizmosQuad::DrawGizmosQuad(IDebugDraw& draw, const SceneObject& object, Color color) {
  const Pen pen{draw, object, color};
  pen.Square(0);
  pen.Line(Vec3(0), -kForward);
}

void GizmosCircle::DrawSelected(IDebugDraw& draw) const {
  const SceneObject& object = GetObject();
  const auto point = [&](int node) {
    const float angle = 2 * kPi * node / nodeCounts;
    return object.Position() + (object.Right() * std::sin(angle) + object.Forward() * std::cos(angle)) * Radius(object);
  };
  // The last point is a full turn and closes the ring; 12 nodes stand 30 degrees apart. A count of
  // 0 or less skips the loop, and with it the division.
  for (int node = 0; node < nodeCounts; ++node) draw.Line(point(node), point(node + 1), kCyan);
}

void GizmosCube::DrawGizmosCube(IDebugDraw& draw, const SceneObject& object, Color color) {
  const Pen pen{draw, object, color};
  // Each pass draws one face and two of the edges between the faces: 2 x (4 + 2) = 12.
  for (const float side : {-0.5f, 0.5f}) {
    pen.Square(side);
    for (const float y : {-0.5f, 0.5f}) pen.Line({side, y, -0.5f}, {side, y, 0.5f});
  }
}

void RegisterOutlineTypes() {
  RegisterDerived<GizmosLine, Component>("GizmosLine");
  RegisterDerived<GizmosNode, Component>("GizmosNode");
  RegisterDerived<GizmosSphere, Component>("GizmosSphere");
  RegisterDerived<GizmosQuad, Component>("GizmosQuad");
  RegisterDerived<GizmosCube, Component>("GizmosCube");
  Register<GizmosCircle>("GizmosCircle", [](auto& type) {
    type.template Base<Component>().Field("nodeCounts", &GizmosCircle::nodeCounts);
  });
}

}  // namespace tools

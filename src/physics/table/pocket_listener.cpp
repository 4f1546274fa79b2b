/*
 * Builds the colliders of a pocket: a sensor at the mouth, a hair-thin sensor on the axis, and the
 * walls, lip and lid that hold a ball once it is in. Round walls are bands of triangles between
 * two rims. Which parts a ball feels depends on its layer, so the walls can let it in and still
 * keep it from coming out.
 */
#include "physics/table/pocket_listener.h"

#include "physics/table/layers.h"

namespace physics {
namespace {

constexpr int kArcSegments = 20;
constexpr int kRingSegments = 24;
constexpr float kLipDrop = 0.002f;    ///< The lip slopes in by this much, so that no ball stays on it.
constexpr float kWallJoint = 0.003f;  ///< How far below the cloth the two walls on the table's side meet.
constexpr float kLidThickness = 0.002f;
/// Metres. A shown pose is rounded to the shot stream's unit, which is far finer.
constexpr float kShownPoseSlack = 0.0005f;

struct Rim {
  float radius, y;
};

/// The band between two rims about a vertical axis.
std::vector<Convex> Band(Vec3 center, Rim first, Rim second, int segments, Arc arc, bool facesUp) {
  if (first.radius <= 0 || segments < 3) return {};
  std::vector<Vec3> vertices, normals;
  for (const Rim rim : {first, second}) {
    for (int j = 0; j <= segments; ++j) {
      const float angle = (arc.begin + (arc.end - arc.begin) * j / segments) * kRadiansPerDegree;
      const Vec3 local(rim.radius * std::cos(angle), rim.y, rim.radius * std::sin(angle));
      vertices.push_back(center + local);
      // Wall normals point back towards the centre, since the ball is inside.
      normals.push_back(facesUp ? kUp : -local);
    }
  }
  std::vector<int> indices;
  for (int j = 0; j < segments; ++j) {
    // Each rim has segments + 1 vertices. With 20 segments vertex 3 lies opposite 24, and the two
    // triangles are 24, 4, 3 and 25, 4, 24.
    const int opposite = segments + 1 + j;
    indices.insert(indices.end(), {opposite, j + 1, j, opposite + 1, j + 1, opposite});
  }
  return MeshShapes(vertices, normals, indices);
}

bool IsOpen(Arc arc) { return arc.begin < arc.end && arc.end - arc.begin < 360; }

}  // namespace

std::vector<Convex> AddCircleMesh(Vec3 center, float radius, int segments, float topY, float bottomY, Arc arc) {
  // A full circle gives nothing here; the overload without an arc is for that.
  if (!IsOpen(arc)) return {};
  return Band(center, {radius, topY}, {radius, bottomY}, segments, arc, false);
}

std::vector<Convex> AddCircleMesh(Vec3 center, float radius, int segments, float topY, float bottomY) {
  return Band(center, {radius, topY}, {radius, bottomY}, segments, {0, 360}, false);
}

std::vector<Convex> AddFanMesh(Vec3 center, float innerRadius, float outerRadius, int segments, float innerY,
                               float outerY, Arc arc) {
  if (!IsOpen(arc) || outerRadius < innerRadius) return {};
  return Band(center, {innerRadius, innerY}, {outerRadius, outerY}, segments, arc, true);
}

// The old collider leaves the world first, so the caller must store the returned pointer over it.
// Null means a first build.
Collider* PocketListener::Replace(const Collider* old, std::string name, std::vector<Convex> shapes, int layer,
                                  bool trigger) {
  if (old) m_world.Remove(*old);
  return &m_world.Add(Collider{std::move(name), std::move(shapes), layer, trigger, g_phyMaterialPocketHaveBall, ID});
}

bool PocketListener::IsSensedAt(Vec3 center, float sensorRadius) const {
  return Measure(m_collider->shapes.front(), center).distance <= sensorRadius + kShownPoseSlack;
}

void PocketListener::SetPosAndRadius(float x, float y, float z, float fRadius, float fBeginAngle, float fEndAngle) {
  const Vec3 at = m_position = {x, y, z};
  if (m_gameObject) m_gameObject->SetPosition(at);
  const float r = m_settings.BallRadius();
  // A ball touching the wall has its centre fRadius from the axis: 0.05 with a ball radius of 0.03
  // puts the wall at 0.08.
  const float hole = fRadius + r;
  const float cloth = m_settings.TableHorizontalPosY() - y;
  const float top = cloth + 2 * r, joint = cloth - kWallJoint, bottom = cloth - kPocketDepth - 4 * r;
  // The front is the rest of the circle: a back from 30 to 150 degrees leaves -210 to 30.
  const Arc back{fBeginAngle, fEndAngle}, front{fEndAngle - 360, fBeginAngle};

  // A rebuild keeps the current trigger state; the first build makes a sensor.
  m_collider = Replace(m_collider, fmt::format("Pocket_{0}", ID), {Sphere{at, fRadius}}, LI_TABLE_POCKET,
                       !m_collider || m_collider->trigger);
  m_goTriggerTo2 = Replace(m_goTriggerTo2, "triggerTo2", {Capsule{at + kUp * top, at + kUp * bottom, 0.001f}},
                           LI_POCKET_HAS_BALL_IN, true);
  m_ballInPocketCollider_sound =
      Replace(m_ballInPocketCollider_sound, "BallInPocket_Sound",
              AddCircleMesh(at, hole, kArcSegments, top, bottom, back), LI_POCKET_HAS_BALL_IN);
  m_ballInPocketCollider_sound_2 =
      Replace(m_ballInPocketCollider_sound_2, "BallInPocket_Sound_2",
              AddCircleMesh(at, hole, kArcSegments, joint, bottom, front), LI_POCKET_HAS_BALL_IN);
  // Above the joint the front wall stops balls on LI_IN_POCKET_BALL_2, while a ball on
  // LI_IN_POCKET_BALL still passes it.
  m_ballInPocketCollider_2 = Replace(m_ballInPocketCollider_2, "BallInPocket_2",
                                     AddCircleMesh(at, hole, kArcSegments, top, joint, front), LI_POCKET_HAS_BALL_IN_2);

  std::vector<Convex> cage = AddFanMesh(at, hole, hole + 2 * r, kArcSegments, cloth - kLipDrop, cloth, front);
  std::ranges::copy(AddCircleMesh(at, hole + r, kRingSegments, top, bottom), std::back_inserter(cage));
  // The lid's upper face is level with the top of the walls, two ball radii above the cloth.
  cage.push_back(Box(at + kUp * (top - kLidThickness / 2), {2 * (hole + r), kLidThickness, 2 * (hole + r)}));
  m_ballInPocketCollider = Replace(m_ballInPocketCollider, "BallInPocket", std::move(cage), LI_POCKET_HAS_BALL_IN);
}

}  // namespace physics

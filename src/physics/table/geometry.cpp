/*
 * Handles turned boxes by taking a point into the box's own axes, where each test and clamp works
 * per axis.
 */
#include "physics/table/geometry.h"

#include "engine/core/error.h"

namespace physics {

Vec3 Projected(Vec3 vector, Vec3 direction) {
  const Vec3 unit = Normalized(direction);
  return unit * glm::dot(vector, unit);
}

Vec3 RequireFinite(Vec3 position) {
  if (!IsFinite(position)) throw Error("({}, {}, {}) is not finite", position.x, position.y, position.z);
  return position;
}

Vec3 Geometry::GetLocalPosition(const Cube& cube, Vec3 world) {
  // The conjugate undoes the rotation only for a unit quaternion.
  return glm::conjugate(cube.rotation) * (world - cube.position);
}

Vec3 Geometry::GetWordPosition(const Cube& cube, Vec3 local) { return cube.position + cube.rotation * local; }

bool Geometry::SphereInCube(Vec3 position, float radius, const Cube& cube) {
  return glm::all(glm::lessThanEqual(glm::abs(GetLocalPosition(cube, position)) + radius, cube.size / 2.f));
}

Vec3 Geometry::ClampPositionInCube(const Cube& cube, Vec3 position, float radius) {
  if (SphereInCube(position, radius, cube)) return position;
  // Needs a cube at least one sphere diameter wide on each axis; a side of 2 and a radius of 0.1
  // give a limit of 0.9.
  const Vec3 limit = cube.size / 2.f - radius;
  return GetWordPosition(cube, glm::clamp(GetLocalPosition(cube, position), -limit, limit));
}

}  // namespace physics

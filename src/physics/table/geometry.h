// Small geometry helpers of the table.
#pragma once

#include "physics/prelude.h"

namespace physics {

/// A box that may be turned.
struct Cube {
  Vec3 position;
  Vec3 size{1, 1, 1};
  Quat rotation{1, 0, 0, 0};
};

/// Seen from above: x and z.
inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 spot, float y) { return {spot.x, y, spot.y}; }
inline float FlatDistance(Vec3 a, Vec3 b) { return glm::distance(Flat(a), Flat(b)); }

/// The part of `vector` along `direction`; zero when that has no length.
Vec3 Projected(Vec3 vector, Vec3 direction);

/// Gives the position back, or throws Error when it is not finite.
Vec3 RequireFinite(Vec3 position);

struct Geometry {
  /// Along the cube's axes, not scaled by its size.
  static Vec3 GetLocalPosition(const Cube& cube, Vec3 world);
  static Vec3 GetWordPosition(const Cube& cube, Vec3 local);
  /// Whether the whole sphere is inside.
  static bool SphereInCube(Vec3 position, float radius, const Cube& cube);
  /// The nearest place at which the whole sphere is inside.
  static Vec3 ClampPositionInCube(const Cube& cube, Vec3 position, float radius);
  static Vec3 getPerpendicularToVector(Vec3 vector, Vec3 origin) { return origin - Projected(origin, vector); }
};

}  // namespace physics

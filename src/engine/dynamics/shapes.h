// The convex shapes that spheres move against, and how near a point or a moving sphere comes to each.
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Where a point lies in relation to a shape's surface.
struct Proximity {
  float distance = 0;  ///< Negative inside.
  Vec3 normal;         ///< The unit direction that leads away from the shape.
};

struct Sphere {
  Vec3 center;
  float radius = 0;

  Proximity Measure(Vec3 point) const {
    const Vec3 offset = point - center;
    const float length = glm::length(offset);
    return {length - radius, length > 0 ? offset / length : kRight};
  }
};

/// Every point within `radius` of the segment.
struct Capsule {
  Vec3 from, to;
  float radius = 0;

  Proximity Measure(Vec3 point) const;
};

class Box {
 public:
  Box(Vec3 center, Vec3 size, Quat rotation = {1, 0, 0, 0})
      : m_center(center),
        m_halfSize(size / 2.f),
        m_axes(glm::mat3_cast(rotation)),
        m_isAligned(m_axes == glm::mat3(1)) {}

  Proximity Measure(Vec3 point) const;
  /// For an aligned box and a point above its top face, that point's distance from it, the same as Measure's.
  std::optional<float> HeightAbove(Vec3 point) const {
    const Vec3 local = point - m_center;
    if (!m_isAligned || !(std::abs(local.x) <= m_halfSize.x && std::abs(local.z) <= m_halfSize.z)) return std::nullopt;
    // As in Measure, where the root of the height squared is the height.
    const float height = local.y - m_halfSize.y;
    return height > 0 ? std::optional(height) : std::nullopt;
  }

 private:
  Vec3 m_center;
  Vec3 m_halfSize;
  glm::mat3 m_axes;
  bool m_isAligned;  ///< Its axes are the world's, as a floor's are, and turning into them changes nothing.
};

/// Solid only from the side that its normal faces.
class Triangle {
 public:
  /// `front` is any direction that leaves the solid side. The corners must not lie on one line.
  Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 front);

  Proximity Measure(Vec3 point) const;
  bool Faces(Vec3 point) const { return glm::dot(point - m_corners[0], m_normal) >= 0; }
  Vec3 Normal() const { return m_normal; }

 private:
  Vec3 m_corners[3];  ///< In the order whose cross product gives the normal.
  Vec3 m_normal;
};

using Convex = std::variant<Sphere, Capsule, Box, Triangle>;

/// The triangles of a mesh, three indices each, facing the way of their vertices' normals. Those without area are left
/// out. Throws Error when the lists do not fit together.
std::vector<Convex> MeshShapes(std::span<const Vec3> vertices, std::span<const Vec3> normals,
                               std::span<const int> indices);

Proximity Measure(const Convex& shape, Vec3 point);
/// False behind a triangle, from where it cannot be touched.
bool Faces(const Convex& shape, Vec3 point);

/// A sphere on a straight path.
struct Sweep {
  Vec3 start;
  float radius = 0;
  Vec3 velocity;
  float duration = 0;
  float leastClosingSpeed = 0;  ///< A slower approach counts as none.
};

struct Arrival {
  float time = 0;
  Vec3 normal;  ///< From the shape towards the sphere.
};

/// When the sphere first touches the shape while moving towards it; at once if they overlap. `atStart` is the shape's
/// measure of the sweep's start.
std::optional<Arrival> FirstTouch(const Convex& shape, const Sweep& sweep, Proximity atStart);

}  // namespace engine

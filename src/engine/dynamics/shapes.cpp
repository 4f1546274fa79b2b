#include "engine/dynamics/shapes.h"

#include "engine/core/error.h"

namespace engine {
namespace {

/// Metres. A few times the spacing of floats a few metres from the origin.
constexpr float kTouchingGap = 1e-6f;
/// A graze halves its distance at each iteration; anything else needs two or three.
constexpr int kMostIterations = 32;

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
  const Vec3 along = to - from;
  const float squared = glm::dot(along, along);
  return squared > 0 ? from + along * Clamp01(glm::dot(point - from, along) / squared) : from;
}

}  // namespace

Proximity Capsule::Measure(Vec3 point) const {
  return Sphere{NearestOnSegment(from, to, point), radius}.Measure(point);
}

Proximity Box::Measure(Vec3 point) const {
  const Vec3 local = m_isAligned ? point - m_center : (point - m_center) * m_axes;
  const Vec3 outside = local - glm::clamp(local, -m_halfSize, m_halfSize);
  if (const float distance = glm::length(outside); distance > 0) {
    const Vec3 normal = outside / distance;
    return {distance, m_isAligned ? normal : m_axes * normal};
  }

  const Vec3 depth = m_halfSize - glm::abs(local);
  const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
  return {-depth[axis], local[axis] < 0 ? -m_axes[axis] : m_axes[axis]};
}

Triangle::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 front)
    : m_corners{a, b, c}, m_normal(glm::normalize(glm::cross(b - a, c - a))) {
  if (glm::dot(m_normal, front) < 0) {
    std::swap(m_corners[1], m_corners[2]);
    m_normal = -m_normal;
  }
}

Proximity Triangle::Measure(Vec3 point) const {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  float leastSquared = kNone;
  Vec3 shortest;
  for (int i = 0; i < 3; ++i) {
    const Vec3 from = m_corners[i], to = m_corners[(i + 1) % 3];
    if (glm::dot(glm::cross(to - from, point - from), m_normal) >= 0) continue;  // On the inner side of this edge.
    const Vec3 offset = point - NearestOnSegment(from, to, point);
    if (const float squared = glm::dot(offset, offset); squared < leastSquared) {
      leastSquared = squared;
      shortest = offset;
    }
  }
  if (leastSquared == kNone) {
    const float height = glm::dot(point - m_corners[0], m_normal);
    return {std::abs(height), height < 0 ? -m_normal : m_normal};
  }
  const float distance = std::sqrt(leastSquared);
  return {distance, distance > 0 ? shortest / distance : m_normal};
}

std::vector<Convex> MeshShapes(std::span<const Vec3> vertices, std::span<const Vec3> normals,
                               std::span<const int> indices) {
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
  if (normals.size() != vertices.size() || indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
    throw Error("A mesh needs a normal for each vertex and three of its vertices for each triangle");
  }
  std::vector<Convex> shapes;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (glm::length(glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a])) == 0) continue;
    shapes.push_back(Triangle(vertices[a], vertices[b], vertices[c], normals[a] + normals[b] + normals[c]));
  }
  return shapes;
}

Proximity Measure(const Convex& shape, Vec3 point) {
  return std::visit([&](const auto& convex) { return convex.Measure(point); }, shape);
}

bool Faces(const Convex& shape, Vec3 point) {
  const auto* triangle = std::get_if<Triangle>(&shape);
  return !triangle || triangle->Faces(point);
}

// The distance from a convex shape is a convex function of time along a straight path. So Newton's method, started
// before the touch, closes in on it from that side and cannot step over a shape, however thin.
std::optional<Arrival> FirstTouch(const Convex& shape, const Sweep& sweep, Proximity atStart) {
  Proximity now = atStart;
  float time = 0;
  for (int i = 0; i < kMostIterations; ++i) {
    const float closingSpeed = -glm::dot(sweep.velocity, now.normal);
    if (!(closingSpeed > sweep.leastClosingSpeed)) return std::nullopt;
    const float gap = now.distance - sweep.radius;
    if (gap <= kTouchingGap) break;
    time += gap / closingSpeed;
    if (time > sweep.duration) return std::nullopt;

    const Proximity next = Measure(shape, sweep.start + sweep.velocity * time);
    if (next.distance <= kTouchingGap) break;  // A ray has arrived, and on the surface rounding decides the normal.
    now = next;
  }
  return Arrival{time, now.normal};
}

}  // namespace engine

/*
 * Implements the angle, rotation and matrix helpers. Normalized returns exactly zero for a vector
 * too short to have a direction, and AngleAxis and LookRotation test for that value before they
 * build a rotation.
 */
#include "engine/core/math.h"

namespace engine {
namespace {
constexpr float kShortestDirection = 1e-5f;
}

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on the excluded end: -1e-9 with length 360 gives exactly 360 in float, which
  // becomes 0.
  return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float AngleBetween(float from, float to) {
  // From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 wraps to 20.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Angle(Vec3 a, Vec3 b) {
  // Adding zero turns the -0 that a zero vector can give, and that would mean 180, into +0.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f) * kDegreesPerRadian;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kRadiansPerDegree, unit);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  // Column 2 is the turned +z axis, (cos x sin y, -sin x, cos x cos y), from which x and y are
  // read. Since cosX is not negative, x lies within 90 degrees of zero: (100, 0, 0) comes back as
  // about (80, 180, 180), the same rotation.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double cosX = std::hypot(m[2].x, m[2].z);
  glm::dvec3 radians(std::atan2(-m[2].y, cosX), 0, 0);
  if (cosX > 1e-6) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Looking straight up or down, y and z turn about one axis: y takes all of it.
    radians.y = std::atan2(-m[0].z, m[0].x);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // When `up` is parallel to `forward`, x comes from kRight less its part along z, or from kUp if
  // z is itself close to kRight. Looking along +y with the default `up` gives x = (1, 0, 0) and y
  // = (0, 0, -1).
  if (x == Vec3(0)) x = Normalized(std::abs(z.x) < 0.9f ? kRight - z * z.x : glm::cross(kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // The rotation must have unit length, or the matrix gains a distortion of its own.
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine

// Vectors, rotations and number helpers. Space is left-handed with y up; angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Constructed as (w, x, y, z).
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Each channel runs from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// (x, y) is the corner with the least coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

/// The one way from a float to an integer: cuts toward zero, saturates at the type's limits, and takes NaN to 0.
template <std::integral I = int32_t>
constexpr I ToInt(double value) {
  using Limits = std::numeric_limits<I>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<I>(value);
}
/// Halves go to the even neighbour.
inline int32_t RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }

/// Unlike std::clamp it is defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Brings `value` into [0, length).
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float AngleBetween(float from, float to);

/// A unit vector, or zero for one too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
bool IsFinite(Vec3 v);
/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// Positive when a positive turn about `axis` takes `from` toward `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// +90 about y turns +z into +x.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, with each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Turns +z into `forward`, with +y as near to `up` as can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine

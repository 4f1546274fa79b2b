// How a contact changes velocities. None of these adds kinetic energy.
#pragma once

#include "engine/dynamics/body.h"

namespace engine {

/// The one surface that two touching ones act as.
ContactSurface Mixed(const ContactSurface& a, const ContactSurface& b);
/// Its friction alone.
inline float MixedFriction(const ContactSurface& a, const ContactSurface& b) {
  const Mix rule = std::max(a.frictionMix, b.frictionMix);
  return rule == Mix::Greatest ? std::max(a.friction, b.friction)
         : rule == Mix::Least  ? std::min(a.friction, b.friction)
                               : (a.friction + b.friction) / 2;
}

/// Bounces `body` off `other`, or off something fixed when that is null. `normal` points towards `body`.
void ResolveImpact(Body& body, Body* other, Vec3 normal, float friction, float bounce);

/// Two neighbours in a pack.
struct PackLink {
  Body* body = nullptr;
  Body* other = nullptr;
  Vec3 normal;            ///< Towards `body`.
  Vec3 relativeVelocity;  ///< Before the impact.
  float impulse = 0;      ///< What has passed between them.
};

/// Resolves an impact in a pack of bodies all at once, as if each link were a spring without friction. Taken pair by
/// pair, a blow on a close-packed triangle of bodies would run down its edges to the corners and leave the rest
/// standing.
void ResolvePackImpact(std::span<PackLink> links);

namespace detail {

/// The speed that a unit impulse along `direction` gives the centre in that direction.
inline float Yield(const Body& body, Vec3 direction) {
  return glm::dot(direction * body.Freedom(), direction) / body.mass;
}

/// The same for a point of the surface and a direction along it, where the impulse turns the body too.
inline float RimYield(const Body& body, Vec3 direction) {
  return Yield(body, direction) + body.InverseInertia() * body.radius * body.radius;
}

inline Vec3 PointVelocity(const Body& body, Vec3 arm) { return body.velocity + glm::cross(body.spin, arm); }

}  // namespace detail

/// Slows the slip between the touching points, by an impulse of at most `limit`. Inline, as a body rubs on the floor
/// under it at every step.
[[gnu::always_inline]] inline void Rub(Body& body, Body* other, Vec3 normal, float limit) {
  using namespace detail;
  const Vec3 arm = -normal * body.radius;
  Vec3 slip = PointVelocity(body, arm);
  if (other) slip -= PointVelocity(*other, normal * other->radius);
  slip -= normal * glm::dot(slip, normal);
  const float slipSpeed = glm::length(slip);
  if (slipSpeed < 1e-7f) return;

  const Vec3 direction = slip / slipSpeed;
  const float yield = RimYield(body, direction) + (other ? RimYield(*other, direction) : 0);
  const Vec3 impulse = -direction * std::min(limit, slipSpeed / yield);
  body.ApplyImpulseAtArm(impulse, arm);
  if (other) other->ApplyImpulseAtArm(-impulse, normal * other->radius);
}

}  // namespace engine

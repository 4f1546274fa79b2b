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
/// pair, a blow on a triangle of balls would run down its edges to the corners and leave the rest standing.
void ResolvePackImpact(std::span<PackLink> links);

/// Slows the slip between the touching points, by an impulse of at most `limit`.
void Rub(Body& body, Body* other, Vec3 normal, float limit);

}  // namespace engine

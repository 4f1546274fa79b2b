// How a contact changes velocities. None of these adds kinetic energy.
#pragma once

#include "engine/dynamics/body.h"

namespace engine {

/// The one surface that two touching ones act as.
ContactSurface Mixed(const ContactSurface& a, const ContactSurface& b);

/// Bounces `body` off `other`, or off something fixed when that is null. `normal` points towards `body`.
void ResolveImpact(Body& body, Body* other, Vec3 normal, float friction, float bounce);

/// Slows the slip between the touching points, by an impulse of at most `limit`.
void Rub(Body& body, Body* other, Vec3 normal, float limit);

}  // namespace engine

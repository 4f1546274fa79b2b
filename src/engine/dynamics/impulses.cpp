#include "engine/dynamics/impulses.h"

namespace engine {
namespace {

float Mixed(float a, float b, Mix rule) {
  return rule == Mix::Greatest ? std::max(a, b) : rule == Mix::Least ? std::min(a, b) : (a + b) / 2;
}

/// The speed that a unit impulse along `direction` gives the centre in that direction.
float Yield(const Body& body, Vec3 direction) { return glm::dot(direction * body.Freedom(), direction) / body.mass; }

/// The same for a point of the surface and a direction along it, where the impulse turns the body too.
float RimYield(const Body& body, Vec3 direction) {
  return Yield(body, direction) + body.InverseInertia() * body.radius * body.radius;
}

Vec3 PointVelocity(const Body& body, Vec3 arm) { return body.velocity + glm::cross(body.spin, arm); }

}  // namespace

ContactSurface Mixed(const ContactSurface& a, const ContactSurface& b) {
  return {.friction = Mixed(a.friction, b.friction, std::max(a.frictionMix, b.frictionMix)),
          .bounce = Mixed(a.bounce, b.bounce, std::max(a.bounceMix, b.bounceMix))};
}

void ResolveImpact(Body& body, Body* other, Vec3 normal, float friction, float bounce) {
  const float closingSpeed = -glm::dot(other ? body.velocity - other->velocity : body.velocity, normal);
  const float yield = Yield(body, normal) + (other ? Yield(*other, normal) : 0);
  if (closingSpeed <= 0 || yield <= 0) return;

  const float impulse = (1 + bounce) * closingSpeed / yield;
  body.ApplyImpulseAtArm(normal * impulse, Vec3(0));
  if (other) other->ApplyImpulseAtArm(-normal * impulse, Vec3(0));
  Rub(body, other, normal, friction * impulse);
}

void Rub(Body& body, Body* other, Vec3 normal, float limit) {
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

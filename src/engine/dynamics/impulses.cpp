/*
 * Turns contacts into velocity changes, either for one pair at once or for a whole pack through
 * simulated springs. Both divide by the yield along the normal, so that masses and frozen axes
 * decide how far each body gives way.
 */
#include "engine/dynamics/impulses.h"

namespace engine {
namespace {

using detail::Yield;

float Mixed(float a, float b, Mix rule) {
  return rule == Mix::Greatest ? std::max(a, b) : rule == Mix::Least ? std::min(a, b) : (a + b) / 2;
}

}  // namespace

ContactSurface Mixed(const ContactSurface& a, const ContactSurface& b) {
  // Mix is ordered, so max picks the later rule: Least against Greatest gives Greatest.
  return {.friction = MixedFriction(a, b), .bounce = Mixed(a.bounce, b.bounce, std::max(a.bounceMix, b.bounceMix))};
}

void ResolveImpact(Body& body, Body* other, Vec3 normal, float friction, float bounce) {
  const float closingSpeed = -glm::dot(other ? body.velocity - other->velocity : body.velocity, normal);
  const float yield = Yield(body, normal) + (other ? Yield(*other, normal) : 0);
  // Leaves separating bodies alone, and avoids dividing by zero when neither can move along the
  // normal.
  if (closingSpeed <= 0 || yield <= 0) return;

  // Two free bodies of mass 1 closing at 4 with bounce 0.5 have a yield of 2 and get an impulse of
  // 3, so they part at 2.
  const float impulse = (1 + bounce) * closingSpeed / yield;
  body.Push(normal * impulse);
  if (other) other->Push(-normal * impulse);
  Rub(body, other, normal, friction * impulse);
}

void ResolvePackImpact(std::span<PackLink> links) {
  // A lone spring is pressed and released in about thirty ticks.
  constexpr float kStiffness = 0.01f;
  constexpr int kMostTicks = 600;
  struct Spring {
    PackLink& link;
    float loading, unloading;  ///< Impulse a tick for each unit of squeeze. The difference is what the bounce loses.
    float squeeze = 0, closingSpeed = 0;
  };
  std::vector<Spring> springs;
  for (PackLink& link : links) {
    const float yield = Yield(*link.body, link.normal) + Yield(*link.other, link.normal);
    const float bounce = Mixed(link.body->surface, link.other->surface).bounce;
    // Energy goes with the square of speed, hence bounce squared: at 0.5 a spring releases with a
    // quarter of its loading force.
    if (yield > 0) springs.push_back({link, kStiffness / yield, kStiffness / yield * bounce * bounce});
  }

  bool isSqueezed = true;
  // Ends after the first tick in which no spring is squeezed, or at the cap.
  for (int tick = 0; tick < kMostTicks && std::exchange(isSqueezed, false); ++tick) {
    // All speeds are measured before any impulse is applied, so the order of the links does not
    // matter within a tick.
    for (Spring& spring : springs) {
      spring.closingSpeed = glm::dot(spring.link.other->velocity - spring.link.body->velocity, spring.link.normal);
      spring.squeeze += spring.closingSpeed;
    }
    for (auto& [link, loading, unloading, squeeze, closingSpeed] : springs) {
      // A negative squeeze is a gap, which has to close again before the link presses.
      if (squeeze <= 0) continue;
      isSqueezed = true;
      const float impulse = squeeze * (closingSpeed > 0 ? loading : unloading);
      link.impulse += impulse;
      link.body->Push(link.normal * impulse);
      link.other->Push(-link.normal * impulse);
    }
  }
}

}  // namespace engine

// What a dynamics world holds: spheres that move, and colliders that do not. Units are metres, kilograms and seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/dynamics/shapes.h"

namespace engine {

inline constexpr int kLayerCount = 32;
/// One bit for each layer.
using LayerSet = uint32_t;
inline constexpr LayerSet kAllLayers = ~LayerSet{0};
constexpr LayerSet LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? LayerSet{1} << layer : 0; }

/// How the values of two touching surfaces become one. Of two different rules the later in this list holds.
enum class Mix { Average, Least, Greatest };

struct ContactSurface {
  float friction = 0.6f;
  float bounce = 0;  ///< The share of the approach speed that an impact gives back.
  Mix frictionMix = Mix::Average;
  Mix bounceMix = Mix::Average;
};

/// A uniform solid sphere. Every field may be written between steps and from a report.
struct Body {
  Vec3 position;
  Quat rotation{1, 0, 0, 0};
  Vec3 velocity;
  Vec3 spin;  ///< Radians a second, about world axes.

  float radius = 0.5f;
  float sensorRadius = 0;  ///< Of a second sphere, which stops at nothing and reports what it enters; 0 for none.
  float mass = 1;
  float drag = 0;  ///< The rate, per second, at which velocity decays.
  float angularDrag = 0;
  float maxSpin = std::numeric_limits<float>::infinity();
  float maxSeparationSpeed = 10;  ///< How fast an overlap may be pushed apart.
  ContactSurface surface;

  int layer = 0;
  int tag = 0;  ///< The owner's, to know the body again in reports.

  bool active = true;      ///< An inactive body takes part in nothing.
  bool solid = true;       ///< Whether it collides and stops casts; the sensor works either way.
  bool kinematic = false;  ///< It stays where it is put, whatever hits it.
  bool hasWeight = true;
  /// The axes along which it cannot move. A body that cannot fall still presses with its full weight on what is
  /// beneath.
  glm::bvec3 frozen{false};
  bool asleep = false;  ///< It costs nothing until it is hit, woken or given a velocity.

  /// 1 on each axis along which it can move, else 0. Chosen rather than converted from the flags, which costs more at
  /// every step of every body.
  Vec3 Freedom() const {
    if (kinematic) return Vec3(0);
    return {frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f};
  }
  /// 1 on each axis along which it cannot move, else 0.
  Vec3 Frozen() const { return {frozen.x ? 1.f : 0.f, frozen.y ? 1.f : 0.f, frozen.z ? 1.f : 0.f}; }
  float InverseInertia() const { return kinematic ? 0 : 2.5f / (mass * radius * radius); }

  /// An impulse through the centre.
  void Push(Vec3 impulse) { velocity += impulse * Freedom() / mass; }
  /// An impulse at a point in world space.
  void ApplyImpulse(Vec3 impulse, Vec3 point) { ApplyImpulseAtArm(impulse, point - position); }
  void ApplyImpulseAtArm(Vec3 impulse, Vec3 arm) {
    Push(impulse);
    spin += glm::cross(arm, impulse) * InverseInertia();
  }

  void Stop() { velocity = spin = Vec3(0); }
  void Sleep() {
    Stop();
    asleep = true;
  }
};

struct Collider;

/// Told when a body's sensor comes into a trigger and when it leaves, from inside a step, as WorldListener is: it may
/// change bodies, but may not step the world, nor add or remove anything.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(const Collider& trigger, const Body& body) = 0;
  virtual void OnTriggerExit(const Collider& trigger, const Body& body) = 0;
};

struct Collider {
  std::string name;
  std::vector<Convex> shapes;  ///< In world space. Fixed once the collider is in a world, as is its layer.
  int layer = 0;
  bool trigger = false;  ///< Only sensors notice a trigger.
  ContactSurface surface;
  int tag = 0;                                       ///< The owner's, to know the collider again in reports.
  std::shared_ptr<TriggerListener> triggerListener;  ///< Hears sensors come and go while the collider is a trigger.
};

}  // namespace engine

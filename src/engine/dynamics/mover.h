// What a world remembers about each body from step to step. Private to the world's source files.
#pragma once

#include "engine/dynamics/world.h"

namespace engine {

/// A collider that a body's layer meets.
struct World::Watch {
  const Collider* collider = nullptr;
  /// The odometer's earliest reading at which the centre could reach the collider; well before it, nothing is measured.
  double clearUntil = 0;
  /// The same for each shape, kept for colliders of several shapes, such as meshes, whose parts lie far apart.
  std::vector<double> shapesClearUntil;
  bool sensed = false;  ///< The sensor is inside.
};

struct World::Mover {
  Body body;

  std::vector<Watch> watches;
  int watchedLayer = -1;
  int watchedRevision = -1;
  double odometer = 0;  ///< The distance covered so far, jumps included.
  Vec3 odometerPosition;

  float speed = 0;                    ///< As of the latest search.
  const Collider* support = nullptr;  ///< What bears its weight while it is frozen against falling.
  /// The watch of what it lay on at the last full search, which is examined at every search; null for none.
  Watch* resting = nullptr;
  /// The least clear-until reading of the other watches. While the horizon stays short of it, only `resting` can meet
  /// the body, and the others are not looked at.
  double othersClearUntil = 0;
  /// The watches that a full search looks at, in their order: those that may come within reach soon, and those that the
  /// sensor is in. The others are clear until `farClearUntil`. They are sorted again once the odometer reaches
  /// `nearUntil`, as the near ones may then have fallen behind.
  std::vector<Watch*> nearWatches;
  double farClearUntil = -std::numeric_limits<double>::infinity();
  double nearUntil = -std::numeric_limits<double>::infinity();
  bool overlapsCollider = false;
  Vec3 push;                ///< Out of other bodies, summed over a step.
  int colliderImpacts = 0;  ///< In this step.
  float slowSeconds = 0;

  /// Without branches, as it is asked of every body at every step.
  bool IsMoving() const { return body.active & !body.kinematic & !body.asleep; }
};

/// The next thing to happen in a step: an impact on `other` or on `watch`, or the sensor's entry into `watch`.
struct World::Encounter {
  float time = 0;
  Mover* mover = nullptr;  ///< Null when nothing happens up to `time`.
  Mover* other = nullptr;
  Watch* watch = nullptr;
  bool bySensor = false;
  Vec3 normal;

  bool IsLaterThan(float candidate) const { return !mover || candidate < time; }
};

}  // namespace engine

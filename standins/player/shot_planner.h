// Chooses a shot as a fair club player would: the easiest open pot, or else any legal contact.
#pragma once

#include "physics/physics_manager.h"

namespace standins {

struct PlannedShot {
  engine::Vec2 cueBall;    ///< Where it is played from.
  engine::Vec2 direction;  ///< Exact; the player adds the error.
  float power = 0;
  float ease = 0;  ///< 0 when no pot is in view.
};

class ShotPlanner {
 public:
  ShotPlanner(physics::PhysicsManager& physics, std::vector<int> ballsOn)
      : m_physics(physics), m_ballsOn(std::move(ballsOn)) {}

  PlannedShot From(engine::Vec2 cueBall) const;
  /// With the cue ball in hand; `restricted` holds it behind the head string, or in the D.
  PlannedShot FromBestPlace(engine::Vec2 cueBall, bool restricted) const;
  /// Into the pack at full power.
  PlannedShot Break(engine::Vec2 cueBall) const;

 private:
  PlannedShot Pot(engine::Vec2 cueBall, int ball, const physics::PocketDescription& pocket) const;
  PlannedShot Contact(engine::Vec2 cueBall) const;
  physics::AimHitInfo Cast(engine::Vec2 from, engine::Vec2 direction) const;
  bool IsPathClear(int ball, engine::Vec2 to) const;
  engine::Vec2 Place(int ball) const;

  physics::PhysicsManager& m_physics;
  std::vector<int> m_ballsOn;
};

}  // namespace standins

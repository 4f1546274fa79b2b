// What a player decides before a shot: where the cue strikes, and what the aim guide promises.
#pragma once

#include <string>

#include "engine/dynamics/world.h"
#include "physics/table/table_description.h"

namespace physics {

struct Impulse {
  Vec3 point;  ///< Where the cue meets the ball, in world space.
  Vec3 impulse;
};

/// A level stroke along the unit `direction`, with `power` from 0 to 1. The tip is `spinShare` of the radius away from
/// the ball's centre: to the shooter's right at a `spinAngle` of 0 degrees, above at 90, left at 180, below at 270.
Impulse CueImpulse(const TableSettings& table, Vec3 ball, Vec3 direction, float spinShare, float spinAngle,
                   float power);

inline constexpr int kAimNothing = 0;  ///< Or a pocket.
inline constexpr int kAimBall = 1;
inline constexpr int kAimCushion = 2;

/// The cue ball's first contact, as predicted. The shot is made to keep this promise.
struct AimHitInfo {
  int iAimHitType = kAimNothing;
  int iBallID = 0;
  Vec3 ptAimHitCenter;           ///< The cue ball's centre at the contact.
  Vec3 v3AimWhiteBallRefectDir;  ///< Where it goes from there.
  Vec3 v3HitBallDir;             ///< Where the object ball goes.
  std::string strHitObjName;

  void Reset() { *this = {}; }
};

/// All that the aim guide draws.
struct AimCast {
  bool isHit = false;  ///< With `info` of type kAimNothing, a pocket is in the way.
  Vec3 origin;         ///< Just behind the cue ball, so that a ball which touches it is found too.
  Vec3 objectBall;     ///< The centre of the ball that is hit.
  AimHitInfo info;
};

}  // namespace physics

/*
 * Turns a stroke into an impulse on the cue ball, and sweeps a sphere of the ball's radius along
 * the aim to predict the first contact. CastAim sets the contact centre, then passes the result to
 * PredictBall or PredictCushion, which both work from that centre.
 */
#include "physics/shot/aiming.h"

#include "physics/physics_manager.h"

namespace physics {
namespace {

constexpr float kCastSetback = 0.001f;

void PredictCushion(AimHitInfo& info, Vec3 cueBall, const CastHit& hit) {
  const Vec3 back = cueBall - info.ptAimHitCenter;
  info.iAimHitType = kAimCushion;
  // Mirrors the way back about the level normal: with the normal along x, (3, 0, 4) leaves as (3,
  // 0, -4), before normalizing.
  info.v3AimWhiteBallRefectDir = Normalized(2.f * Projected(back, AtHeight(Flat(hit.normal), 0)) - back);
  info.strHitObjName = hit.collider->name;
}

void PredictBall(AimHitInfo& info, Vec3 direction, const BallListener& ball) {
  const Vec3 line = Normalized(AtHeight(Flat(ball.Body.position - info.ptAimHitCenter), 0));
  // On a full hit the aim has no part across the line of centres, so a fixed perpendicular stands
  // in for it.
  const bool isFull = glm::distance(line, direction) < 0.0001f;
  info.iAimHitType = kAimBall;
  info.iBallID = ball.ID;
  info.v3HitBallDir = line;
  info.v3AimWhiteBallRefectDir =
      Normalized(isFull ? Vec3(-line.z, 0, line.x) : Geometry::getPerpendicularToVector(line, direction));
  info.strHitObjName = PhysicsManager::kBallsHolder + ball.Name();
}

}  // namespace

Impulse CueImpulse(const TableSettings& table, Vec3 ball, Vec3 direction, float spinShare, float spinAngle,
                   float power) {
  // The arcsine makes the sideways offset equal the share: 0.5 turns the arm by 30 degrees, half a
  // radius off centre.
  const Quat offCenter = AngleAxis(std::asin(Clamp01(spinShare)) * kDegreesPerRadian, -kUp);
  const Vec3 arm = AngleAxis(spinAngle, direction) * offCenter * (-direction * table.BallRadius());
  // Power 0 gives no speed, 0.5 about 41% of the maximum, 1 all of it.
  return {ball + arm, direction * (Clamp01(std::exp2(power) - 1) * table.BallMaxVelocity() * table.BallMass())};
}

AimCast PhysicsManager::CastAim(Vec3 cueBall, Vec3 direction) const {
  direction = Normalized(direction);
  AimCast cast{.origin = cueBall - direction * kCastSetback};
  const auto hit = m_world.CastSphere(cast.origin, m_fBallRadius, direction, m_table.aimReach, kAimLayers);
  if (!hit) return cast;

  cast.isHit = true;
  cast.info.ptAimHitCenter = cast.origin + direction * hit->distance;
  if (hit->body) {
    cast.objectBall = hit->body->position;
    PredictBall(cast.info, direction, Ball(hit->body->tag));
  } else if (hit->Layer() == LI_TABLE_BOARD) {
    PredictCushion(cast.info, cueBall, *hit);
  }
  return cast;
}

}  // namespace physics

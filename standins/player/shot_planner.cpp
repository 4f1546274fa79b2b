/*
 * Plans by trying each ball that is on against each pocket: Pot works out the aim from geometry,
 * confirms it with a cast through the physics, and rates it by `ease`. From keeps the easiest, and
 * turns to Contact when no pot rates above 0. FromBestPlace repeats the search from places of its
 * own choosing, and Break takes Contact's aim at full power. Ball positions are read from the
 * physics as they are asked for, so a plan holds only while the balls lie still.
 */
#include "standins/player/shot_planner.h"

namespace standins {
namespace {

using namespace engine;

constexpr float kThinnestCut = 0.3f;            // The cosine of about 72 degrees.
constexpr float kFlattestMiddlePocket = 0.62f;  // The cosine of the angle to the pocket's axis.

/// The power bar's setting that gives the cue ball a share of its top speed.
float PowerFor(float speedShare) { return Clamp(std::log2(1 + speedShare), 0.12f, 1); }

}  // namespace

Vec2 ShotPlanner::Place(int ball) const {
  const Vec3 position = m_physics.Ball(ball).Body.position;
  return {position.x, position.z};
}

physics::AimHitInfo ShotPlanner::Cast(Vec2 from, Vec2 direction) const {
  return m_physics.CastAim({from.x, m_physics.BallHeight(), from.y}, {direction.x, 0, direction.y}).info;
}

bool ShotPlanner::IsPathClear(int ball, Vec2 to) const {
  const Vec2 from = Place(ball), way = to - from;
  // The cue ball is left out because the shot may be planned from a place where it does not lie
  // yet.
  return std::ranges::none_of(m_physics.Balls(), [&](const auto& other) {
    if (other->ID == ball || other->ID == physics::BallListener::kCueBall || other->IsDown()) return false;
    const float along = glm::dot(Place(other->ID) - from, way) / glm::dot(way, way);
    // Balls behind the start do not matter, and one beyond the end is measured from the end
    // itself. With a radius of 0.03, a ball halfway along and 0.04 to the side blocks the way, as
    // 0.04 is less than 0.06.
    return along > 0 && glm::distance(Place(other->ID), from + way * std::min(along, 1.f)) < 2 * m_physics.BallRadius();
  });
}

PlannedShot ShotPlanner::Pot(Vec2 cueBall, int ball, const physics::PocketDescription& pocket) const {
  const Vec2 target = Place(ball);
  // A little in front of the hole, which keeps a ball near a cushion off the jaw.
  const Vec2 fromCenter = pocket.center - m_physics.Table().clothCenter;
  // The way out through the pocket: diagonal at a corner, straight across the table at the middle.
  const Vec2 axis = pocket.isCorner ? Normalized(glm::sign(fromCenter)) : Vec2(0, glm::sign(fromCenter.y));
  const Vec2 mouth = pocket.center - axis * pocket.holeRadius * 0.7f;
  const Vec2 line = Normalized(mouth - target);
  // Where the cue ball's center must be at the moment of touching, two radii behind the target on
  // the line to the pocket.
  const Vec2 contact = target - line * 2.f * m_physics.BallRadius();
  const Vec2 direction = Normalized(contact - cueBall);
  // The cosine of the cut: 1 is a straight shot, and 0.5 is a cut of 60 degrees.
  const float cut = glm::dot(direction, line);
  if (cut < kThinnestCut || (!pocket.isCorner && glm::dot(line, axis) < kFlattestMiddlePocket)) return {};
  const physics::AimHitInfo hit = Cast(cueBall, direction);
  // The cast must meet this very ball first, which rules out shots with another ball in the way.
  if (hit.iAimHitType != physics::kAimBall || hit.iBallID != ball || !IsPathClear(ball, mouth)) return {};

  const float approach = glm::distance(cueBall, contact), travel = glm::distance(target, mouth);
  // A thin cut passes on less speed, so the travel is divided by it. An approach of 1, a travel of
  // 0.5 and a cut of 0.8 need 0.9 + 0.55 + 0.56, about 2.01; their ease is 0.64 / (1.3 * 0.7),
  // about 0.70.
  const float speed = 0.9f + 0.55f * approach + 0.9f * travel / cut;
  return {cueBall, direction, PowerFor(speed / m_physics.BallMaxVelocity()),
          cut * cut / ((0.3f + approach) * (0.2f + travel))};
}

/// The fullest hit on a ball that is on; when snookered, a hard one in any direction.
PlannedShot ShotPlanner::Contact(Vec2 cueBall) const {
  // Steps of a quarter of a degree.
  constexpr int kDirections = 1440;
  const auto heading = [](float turns) { return Vec2(std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)); };
  PlannedShot best{cueBall, heading(Random::Float()), 0.7f};
  float fullest = 0;
  for (int i = 0; i < kDirections; ++i) {
    const Vec2 direction = heading(static_cast<float>(i) / kDirections);
    const physics::AimHitInfo hit = Cast(cueBall, direction);
    if (hit.iAimHitType != physics::kAimBall || !std::ranges::count(m_ballsOn, hit.iBallID)) continue;
    // 1 when the ball is struck head on, falling towards 0 as the hit gets thinner.
    const float fullness = glm::dot(direction, Vec2(hit.v3HitBallDir.x, hit.v3HitBallDir.z));
    if (fullness > fullest) {
      fullest = fullness;
      best = {cueBall, direction, 0.55f};
    }
  }
  return best;
}

PlannedShot ShotPlanner::From(Vec2 cueBall) const {
  PlannedShot best;
  for (const int ball : m_ballsOn) {
    for (const auto& pocket : m_physics.Table().pockets)
      best = std::ranges::max(best, Pot(cueBall, ball, pocket), {}, &PlannedShot::ease);
  }
  return best.ease > 0 ? best : Contact(cueBall);
}

PlannedShot ShotPlanner::FromBestPlace(Vec2 cueBall, bool restricted) const {
  constexpr float kStandOff = 0.25f;
  // The present place is the one to beat: on a tie the first argument of max stays, so the ball
  // moves only for an easier pot.
  PlannedShot best = From(cueBall);
  for (const int ball : m_ballsOn) {
    for (const auto& pocket : m_physics.Table().pockets) {
      // Not quite in line, so that the cue ball does not follow the other in.
      const Vec2 line = Normalized(pocket.center - Place(ball));
      // 0.25 back from the ball and 0.0625 to the side, about 14 degrees off the line.
      const Vec2 behind = Place(ball) - (line + Vec2(-line.y, line.x) * 0.25f) * kStandOff;
      Vec3 place(behind.x, m_physics.BallHeight(), behind.y);
      if (!m_physics.IsPosLegalOnBoard(place, restricted) || !m_physics.IsPosNotOverlapWithBall(place)) continue;
      best = std::ranges::max(best, Pot({place.x, place.z}, ball, pocket), {}, &PlannedShot::ease);
    }
  }
  return best;
}

PlannedShot ShotPlanner::Break(Vec2 cueBall) const {
  PlannedShot shot = Contact(cueBall);
  // Replaces the 0.55 or 0.7 that Contact sets.
  shot.power = 1;
  return shot;
}

}  // namespace standins

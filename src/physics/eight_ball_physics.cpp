#include "physics/eight_ball_physics.h"

namespace physics {

std::vector<Vec2> EightBallPhysics::RackSlots() const {
  constexpr int kRows = 5;
  constexpr float kRowShare = 0.8660254f;
  const float spacing = 2 * m_fBallTargetRadius;
  std::vector<Vec2> slots{Table().cueBallSpot};
  for (int row = 0; row < kRows; ++row) {
    for (int k = 0; k <= row; ++k) slots.push_back(Table().spots[0] + Vec2(row * kRowShare, k - row / 2.f) * spacing);
  }
  return slots;
}

Vec2 EightBallPhysics::ClampCueBall(Vec2 place, bool bFirstShoot) const {
  const Vec2 limit = Vec2(m_fBoardMaxX, m_fBoardMaxZ) - m_fBallRadius;
  return glm::clamp(place, -limit, Vec2(bFirstShoot ? Table().headStringX : limit.x, limit.y));
}

void EightBallPhysics::CallBack_HitBoard(const BallListener& ball) {
  if (ball.ID != BallListener::kCueBall && !std::ranges::count(HitBoardBalls, ball.ID))
    HitBoardBalls.push_back(ball.ID);
}

bool EightBallPhysics::CheckBallTouchable(int ballId) {
  const Body& target = Ball(ballId).Body;
  const Vec3 from = Ball(BallListener::kCueBall).Body.position;
  // Level, since a received ball can lie a rounding lower, and the slightest dip would run into the cloth. Only what
  // the aim guide sees counts: a pocket's lid, at the height of a ball's top, would hide a ball that hangs on its lip.
  const Vec3 direction = AtHeight(Flat(target.position - from), 0);
  const auto hit =
      Dynamics().CastSphere(from, m_fBallRadius, direction, std::numeric_limits<float>::infinity(), kAimLayers);
  return hit && hit->body == &target;
}

void EightBallPhysics::CheckAndResetBallMass() {
  if (std::abs(Ball(BallListener::kCueBall).Body.mass - m_fBallMass) <= 0.01f) return;
  for (const auto& ball : Balls()) ball->Body.mass = m_fBallMass;
}

void EightBallPhysics::Describe(Type<EightBallPhysics>& type) {
  type.Base<PhysicsManager>().Method("CheckBallTouchable", &EightBallPhysics::CheckBallTouchable);
}

}  // namespace physics

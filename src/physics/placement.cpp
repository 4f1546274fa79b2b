// Between shots: racking, the cue ball in hand, and questions about the table.
#include <numeric>

#include "physics/physics_manager.h"

namespace physics {
namespace {

// Moves balls by writing to their bodies directly, outside any shot, and answers whether a place
// is free. Racking and the tutorial set a body's position first and then restart the ball, which
// brings it into play where it stands. The cue ball in hand goes through ForceMoveBall, which lets
// the world settle after a drop but not while the ball is held up. The overlap checks share
// IsClearOfBalls, which counts only live balls, so pocketed ones never block a place.
constexpr int kCueBall = BallListener::kCueBall;
// Measured between centres, from the corner pocket to the ball.
constexpr float kCornerKeepOut = 0.085f;
constexpr float kSearchStep = 0.002f;
constexpr float kSearchLineGap = 0.001f;

}  // namespace

void PhysicsManager::OneGameRestart(std::span<const int> rack) {
  // Maps each slot to a ball's ID. Slot 0 keeps the cue ball, because a given rack is copied in
  // from slot 1: {3, 1, 2} makes {0, 3, 1, 2}.
  std::vector<int> ids(Balls().size());
  std::iota(ids.begin(), ids.end(), 0);
  if (!rack.empty()) {
    // Checked before anything changes, so a bad rack leaves the game as it was. The empty test
    // must come first, as subspan(1) needs at least one element; the permutation test also catches
    // wrong lengths and duplicates.
    if (ids.empty() || !std::ranges::is_permutation(rack, std::span(ids).subspan(1))) {
      throw Error("A rack must name each of the balls 1 to {} once", m_table.ballCount - 1);
    }
    std::ranges::copy(rack, ids.begin() + 1);
  }

  m_statistics = {};
  if (auto* panel = Service<ShotServices>().TestPanel()) panel->SetShootInfo("");
  m_bIsSyncToRender = false;
  m_fSyncTime = 0;

  const std::vector<Vec2> slots = RackSlots();
  for (size_t slot = 0; slot < ids.size(); ++slot) {
    BallListener& ball = Ball(ids[slot]);
    ball.Body.position = OnCloth(slots[slot]);
    ball.OneGameRestart();
    // Called last, so the game's engine sees the ball already in its slot and in play.
    OnRacked(ball);
  }
}

void PhysicsManager::OneGameEnd() {
  InMove = m_bIsSyncToRender = false;
  for (const auto& ball : Balls()) ball->Body.Sleep();
}

void PhysicsManager::ShowWaitPlayerShoot(bool bFirstShoot, bool bIsAfterAgainLogin) {
  m_aimHitInfo.iAimHitType = kAimNothing;
  BallListener& cue = Ball(kCueBall);
  // A break puts the cue ball on its spot, even if it is live, except after a new login: then a
  // ball still in play keeps its place, and only one that is out of play returns to the spot.
  const bool toBreakSpot = bFirstShoot && (!bIsAfterAgainLogin || cue.Body.kinematic);
  if (toBreakSpot || cue.IsDown()) {
    const Vec3 place = toBreakSpot ? OnCloth(m_table.cueBallSpot) : FindPlaceForCueBall();
    cue.ResetWhiteBall(place.x, place.y, place.z, toBreakSpot);
  }
  SetPocketsAsTriggers(false);
  Settle();
}

/// Tries either side of the centre line, further and further out; then the same a ball's width nearer the head end.
Vec3 PhysicsManager::FindPlaceForCueBall() const {
  Vec2 place = m_table.cueBallSpot;
  for (int tries = 0; !IsPosNotOverlapWithBall(OnCloth(place));) {
    ++tries;
    // Integer division pairs the tries: 1 gives +0.002, 2 gives -0.002, 3 gives +0.004, 4 gives
    // -0.004.
    float side = kSearchStep * static_cast<float>((tries + 1) / 2) * (tries % 2 ? 1 : -1);
    if (std::abs(side) > m_fBoardMaxZ - m_fBallRadius) {
      // The line is used up. The next one starts at its centre, and resetting tries makes its
      // offsets begin at +0.002 again.
      place.x -= 2 * m_fBallRadius + kSearchLineGap;
      side = 0;
      tries = 0;
    }
    place.y = m_table.cueBallSpot.y + side;
    if (std::abs(place.x) > m_fBoardMaxX - m_fBallRadius) Post(kNoPlaceForCueBall);
  }
  return OnCloth(place);
}

void PhysicsManager::ShowByGuideStep(int step) {
  if (step == 1 || step == 4) {
    // The positions must be set before the restart below, which does not move the balls. Ball 1 is
    // straight across from the cue ball at step 1 and 0.6 further along x at step 4.
    Ball(kCueBall).Body.position = OnCloth({0, 0});
    Ball(1).Body.position = OnCloth({step == 1 ? 0 : 0.6f, 0.3257f});
    for (const auto& ball : Balls()) {
      if (ball->ID <= 1) {
        ball->OneGameRestart();
      } else {
        ball->TakeOutOfPlay();
        // The visible ball does not follow its body by itself, so it has to be brought in line
        // here.
        ball->SyncToTargetImmediately();
      }
    }
  }
  m_world.Step(MIN_STEP_TIME);
}

void PhysicsManager::Settle() {
  m_world.Step(MIN_STEP_TIME);
  m_world.Step(MIN_STEP_TIME);
}

bool PhysicsManager::IsClearOfBalls(Vec3 place, int firstId, int ignoredId) const {
  // Without this, a NaN place would pass as free, since every comparison with its distance is
  // false.
  RequireFinite(place);
  return std::ranges::none_of(Balls(), [&](const auto& ball) {
    // With a radius of 0.03, centres closer than 0.063 overlap. Passing 1 as firstId leaves out
    // the cue ball, so it cannot block its own move; the default ignoredId of -1 matches no ball.
    return ball->ID >= firstId && ball->ID != ignoredId && ball->IsLive() &&
           FlatDistance(ball->Body.position, place) < 2 * m_fBallRadius + kPlacementGap;
  });
}

bool PhysicsManager::IsClearOfCornerPockets(Vec3 place) const {
  return std::ranges::none_of(m_table.pockets, [&](const PocketDescription& pocket) {
    return pocket.isCorner && glm::distance(pocket.center, Flat(place)) < kCornerKeepOut;
  });
}

bool PhysicsManager::IsPosLegalOnBoard(Vec3& pos, bool restricted) const {
  // Changes the caller's position even when the answer is false, and keeps its height.
  pos = AtHeight(ClampCueBall(Flat(RequireFinite(pos)), restricted), pos.y);
  return IsClearOfCornerPockets(pos);
}

void PhysicsManager::ForceMoveBall(int id, Vec3 position, bool step) {
  Ball(id).MoveTo(position);
  if (step) Settle();
}

void PhysicsManager::HoldBallAbove(int id, Vec3 place) {
  // One diameter above its resting height, the held ball's underside is level with the top of the
  // balls on the cloth. No settling here, which would let it start to fall.
  ForceMoveBall(id, AtHeight(Flat(place), BallHeight() + 2 * m_fBallRadius), false);
}

bool PhysicsManager::TryToDragWhiteBallTo(Vec3 posNew, bool restricted) {
  // The check clamps posNew in place, so both the holding and the overlap test below use the
  // clamped position.
  if (IsPosLegalOnBoard(posNew, restricted)) HoldBallAbove(kCueBall, posNew);
  return IsPosNotOverlapWithBall(posNew);
}

bool PhysicsManager::TryToPutWhiteBallTo(Vec3 posNew, Vec3 posOld) {
  const bool isFree = IsPosNotOverlapWithBall(posNew);
  DropBall(kCueBall, isFree ? posNew : posOld);
  return isFree;
}

Vec3 PhysicsManager::GetOneAimBall() const {
  // Without a game the ID is 0, which the eight-ball CanAimAt refuses, so the result is zero. A
  // ball that is down gives zero too.
  const int id = Game() ? Game()->GetNowPlayerFirstAimBall() : 0;
  const BallListener* ball = CanAimAt(id) ? GetBallByID(id) : nullptr;
  const Vec3 position = ball && ball->IsLive() ? ball->Body.position : Vec3(0);
  Log::Info("ir = GetOneAimBall [{0}], ({1})", id,
            fmt::format("{:.7f}, {:.7f}, {:.7f}", position.x, position.y, position.z));
  return position;
}

bool PhysicsManager::IsClickSameballIn2DView(Vec3 position, Vec3& ballPosition) const {
  const BallListener* nearest = nullptr;
  const auto distanceTo = [&](const BallListener& ball) { return FlatDistance(ball.Body.position, position); };
  for (const auto& ball : Balls()) {
    // Written as a negated <= so that a NaN distance also skips the ball.
    if (ball->ID == kCueBall || !ball->IsLive() || !(distanceTo(*ball) <= 2 * m_fBallRadius)) continue;
    // On equal distances the lower ID wins, as the balls come in ID order and only a strictly
    // nearer one replaces the choice.
    if (!nearest || distanceTo(*ball) < distanceTo(*nearest)) nearest = ball.get();
  }
  ballPosition = nearest ? nearest->Body.position : Vec3(0);
  return nearest != nullptr;
}

}  // namespace physics

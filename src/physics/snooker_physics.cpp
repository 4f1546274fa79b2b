/*
 * Lays down where the balls of the snooker table may stand and which first hit suits the ball on.
 * Racking and re-spotting share the spots of the table description, indexed from kYellow.
 * Re-spotting looks for a place clear of other balls first, and then the base engine moves the
 * ball there.
 */
#include "physics/snooker_physics.h"

namespace physics {
namespace {

constexpr int kRedRows = 4;
constexpr float kRackedCueBallZ = -0.4f;
constexpr float kRespotHeight = 0.0575f;
constexpr float kRespotStep = 0.01f;
/// Behind the baulk cushion, far from every spot.
const Vec3 kParkingPlace{-2, kRespotHeight, 0};
/// The corners of the area in which a ball may be put down.
const Vec2 kBedMin{-1.76f, -1.13f}, kBedMax{1.77f, 0.67f};

}  // namespace

// A slot's index is its ball's number: the cue ball first, 1 + 2 + 3 + 4 = 10 reds at 1 to 10,
// then the spots from yellow at 11.
std::vector<Vec2> SnookerPhysics::RackSlots() const {
  const std::vector<Vec2>& spots = Table().spots;
  std::vector<Vec2> slots{{Table().headStringX, kRackedCueBallZ}};
  for (int row = 1; row <= kRedRows; ++row) {
    // Row 2 stands 4 radii beyond pink at 1 radius to either side, so neighbours in a row just
    // touch.
    for (int k = 0; k < row; ++k)
      slots.push_back(spots[kPink - kYellow] + Vec2(2 * row, 2 * k - row + 1) * m_fBallRadius);
  }
  slots.insert(slots.end(), spots.begin(), spots.end());
  return slots;
}

Vec2 SnookerPhysics::ClampCueBall(Vec2 place, bool bInHandOrFreedom) const {
  if (!bInHandOrFreedom) return glm::clamp(place, kBedMin, kBedMax);
  const TableDescription& table = Table();
  // Goes first, because the width of the D depends on it. At a depth of 0.6 dRadius half the width
  // is 0.8 dRadius; a depth above dRadius would have no real root.
  const float x = Clamp(place.x, table.cueBallSpot.x, table.headStringX);
  const float depth = table.headStringX - x;
  const float halfWidth = std::sqrt(table.dRadius * table.dRadius - depth * depth);
  return {x, Clamp(place.y, table.cueBallSpot.y - halfWidth, table.cueBallSpot.y + halfWidth)};
}

Vec3 SnookerPhysics::SpotOf(int color) const { return AtHeight(Table().spots[color - kYellow], kRespotHeight); }

bool SnookerPhysics::ResetColorBall(int iBallId, int iAimBallId) {
  if (iAimBallId > kBlack) throw Error("There is no ball {}", iAimBallId);
  // Takes the ball away first, so that it cannot block the very spot that is tested next.
  Ball(iBallId).Body.position = kParkingPlace;
  if (!IsColor(iAimBallId) || !IsPosNotOverlapWithAllBall(SpotOf(iAimBallId))) return false;
  ForceMoveBall(iBallId, SpotOf(iAimBallId), true);
  return true;
}

/// Sixteen balls cannot fill a whole line, so the search towards the far end always ends on the table.
Vec3 SnookerPhysics::FreePlaceInLineWith(Vec3 spot) const {
  for (Vec3 place = spot; place.x >= kBedMin.x; place.x -= kRespotStep) {
    if (IsPosNotOverlapWithAllBall(place)) return place;
  }
  while (!IsPosNotOverlapWithAllBall(spot)) spot.x += kRespotStep;
  return spot;
}

void SnookerPhysics::SetBallPosition_OnMidLine(int iBallID) {
  if (IsColor(Ball(iBallID).ID)) ForceMoveBall(iBallID, FreePlaceInLineWith(SpotOf(iBallID)), false);
}

void SnookerPhysics::ResetColorBall_MidLine(int iBallID) {
  if (!IsColor(Ball(iBallID).ID)) return;
  ForceMoveBall(iBallID, FreePlaceInLineWith({SpotOf(iBallID).x, kRespotHeight, SpotOf(kBlack).z}), true);
}

void SnookerPhysics::ResetBlackBallWhileDraw() {
  BallListener& black = Ball(kBlack);
  ResetColorBall(kBlack, kBlack);
  black.ResetColorBall(SpotOf(kBlack), false);
  black.Body.active = black.Body.kinematic = true;
  black.SyncToTargetImmediately();
}

bool SnookerPhysics::IsFirstHitLegal() const {
  const int ballOn = BallOn();
  const int first = m_iFirstHitIndexOfOneShoot;
  Log::Error("{}", first);
  // Ball on 0 asks for a red, 1 for any colour, 2 to 7 for yellow to black: black gives 16 - 11 +
  // 2 = 7. No hit (0) and no game (-1) both fail.
  if (ballOn == 0) return IsRed(first);
  return IsColor(first) && (ballOn == 1 || ballOn == first - kYellow + 2);
}

bool SnookerPhysics::TryToDragColorBallTo(int iBallID, Vec3 posNew, bool bInHandOrFreedom) {
  // posNew goes in by reference, so the check can adjust it before the ball is held there.
  if (IsPosLegalOnBoard_ColorBall(posNew, bInHandOrFreedom)) HoldBallAbove(iBallID, posNew);
  return IsPosNotOverlapWithBall_Color(DraggedBall(), posNew);
}

bool SnookerPhysics::TryToPutColorBallTo(int iBallID, Vec3 posNew, Vec3 posOld) {
  const bool isFree = IsPosNotOverlapWithBall_Color(DraggedBall(), posNew);
  DropBall(iBallID, isFree ? posNew : posOld);
  return isFree;
}

void SnookerPhysics::Describe(Type<SnookerPhysics>& type) {
  type.Base<PhysicsManager>()
      .Method("SetBallDrag", &SnookerPhysics::SetBallDrag)
      .Method("SetBallAngularDrag", &SnookerPhysics::SetBallAngularDrag)
      .Method("SetBallStopVelocity", &SnookerPhysics::SetBallStopVelocity);
}

}  // namespace physics

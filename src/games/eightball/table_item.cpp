/*
 * Works out which balls the shooter may hit first, from the balls on the table and the seat that
 * plays the small numbers. That one rule also feeds the list of balls on and the suggested aim. In
 * private rooms it checks the room's record before it is taken over and then keeps it.
 */
#include "games/eightball/table_item.h"

#include "framework/state/globe_data.h"
#include "physics/eight_ball_physics.h"

namespace games::eightball {

std::vector<int> EB_TableItem::BallsLeft(bool small) const {
  std::vector<int> balls;
  for (int id = 1; id < kBallCount; ++id) {
    if (IsBallOnTable(id) && (small ? IsSamllNumBall(id) : IsBigNumBall(id))) balls.push_back(id);
  }
  return balls;
}

std::vector<int> EB_TableItem::BallsOn() const {
  std::vector<int> balls;
  for (int id = 1; id < kBallCount; ++id) {
    if (IsBallOnTable(id) && IsNowPlayerCanFirstHitBall(id)) balls.push_back(id);
  }
  return balls;
}

bool EB_TableItem::IsNowPlayerCanFirstHitBall(int id) const {
  // With no groups yet, the 8 is barred while both groups have a ball left; once either group is
  // gone it may be hit too.
  if (!IsDiffBall()) return !IsWinBall(id) || !IsHaveSmallNumBalls() || !IsHaveBigNumBalls();
  const bool small = IsPlayerHitSmall(m_iNowShootPlayer);
  if (BallsLeft(small).empty()) return IsWinBall(id);
  return small ? IsSamllNumBall(id) : IsBigNumBall(id);
}

int EB_TableItem::GetNowPlayerFirstAimBall() const {
  if (!IsDiffBall() && !m_bFirstRealShoot) return kWinBall;
  // Gives 0 when the 8 is due but gone. Past this line BallsOn cannot be empty, since the 8 is
  // barred only while a ball the shooter may hit is left, so front() below has something to
  // return.
  if (IsNowPlayerCanFirstHitBall(kWinBall)) return IsBallOnTable(kWinBall) ? kWinBall : 0;
  const std::vector<int> balls = BallsOn();
  const auto physics = physics::EightBallPhysics::Instance();
  const auto reachable = std::ranges::find_if(balls, [&](int id) { return physics->CheckBallTouchable(id); });
  return reachable != balls.end() ? *reachable : balls.front();
}

void EB_TableItem::OneGameReset(bool resetTable) {
  MatchTable::OneGameReset(resetTable);
  if (!resetTable) m_iPlayerIndexOfSmallNumBalls = kNoSeat;
  m_bFirstRealShoot = false;
}

void EB_TableItem::CheckGameInfoResData(ByteView message) const {
  if (!GlobeData::GetInstance().IsFdGame()) return;
  XConvert::CheckWhole<EbFdGameInfoRes>(message);
  // A whole record with a rule that is no room's is not the link's fault: it ends the module, through the scene's
  // exception hook, before anything has changed.
  try {
    // The object is dropped at once: building it is the test. CheckWhole stays outside the try so
    // that its own error passes through unchanged.
    EbFdTableDetail{XConvert::ToObject<EbFdGameInfoRes>(message)};
  } catch (const FormatError& error) {
    throw Error(error.what());
  }
}

void EB_TableItem::SyncGameInfoResData(ByteView message) {
  MatchTable::SyncGameInfoResData(message);
  if (!GlobeData::GetInstance().IsFdGame()) return;
  BasePoint = FdTableDetail.emplace(XConvert::ToObject<EbFdGameInfoRes>(message)).BasePoint;
}

}  // namespace games::eightball

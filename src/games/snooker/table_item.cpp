/*
 * Answers the rule questions of a turn, namely what a ball is worth, which one may be hit first
 * and what can still be scored, from iPlayerNextBallIndex and the balls on the table.
 */
#include "games/snooker/table_item.h"

#include "physics/snooker_physics.h"

namespace games::snooker {

using Balls = physics::SnookerPhysics;

int SNK_TableItem::GetBallScore(int id) { return Balls::IsRed(id) ? SCORE_BALL_RED : Balls::IsColor(id) ? id - 9 : -1; }

// A red counts 8, itself and a black after it. Two reds and all colours give 16 + 27 = 43 with a
// red on, and 50 when a colour is due first.
int SNK_TableItem::TableRemainMaxScore() const {
  const bool redsCount = iPlayerNextBallIndex == kRedOn || iPlayerNextBallIndex == kAnyColorOn;
  int points = iPlayerNextBallIndex == kAnyColorOn ? SCORE_BALL_BLACK : 0;
  for (int id = 1; id < kBallCount; ++id) {
    if (IsBallOnTable(id))
      points += Balls::IsColor(id) ? GetBallScore(id) : redsCount ? SCORE_BALL_RED + SCORE_BALL_BLACK : 0;
  }
  return points;
}

bool SNK_TableItem::IsNowPlayerCanFirstHitBall(int id) const {
  if (iPlayerNextBallIndex == kRedOn) return Balls::IsRed(id);
  return Balls::IsColor(id) && (iPlayerNextBallIndex == kAnyColorOn || id == ColorOfValue(iPlayerNextBallIndex));
}

int SNK_TableItem::GetNowPlayerFirstAimBall() const {
  // Capped at the black: value 8 would give 17, which is no ball.
  if (iPlayerNextBallIndex > kAnyColorOn) return std::min(ColorOfValue(iPlayerNextBallIndex), Balls::kBlack);
  for (int id = 1; id < kBallCount; ++id) {
    if (IsBallOnTable(id) && IsNowPlayerCanFirstHitBall(id)) return id;
  }
  return 0;
}

}  // namespace games::snooker

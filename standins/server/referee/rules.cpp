/*
 * Turns a reported shot or a time-out into the next state of a frame: who plays, what is down, the
 * foul and perhaps a winner. Each game's Judge first works out which balls were on, then the foul,
 * and only then updates the balls and ends in Continue or PassTurn. That order matters, because a
 * shot is judged by the table as it stood before it. Callers read the outcome from the frame's
 * fields, as nothing is returned.
 */
#include "standins/server/referee/rules.h"

#include "games/match/flow/records.h"

namespace standins {
namespace {

using State = games::match::WhiteBallState;

// Sets the bits from first to last, both included: Balls(1, 3) is 16 - 2 = 14, which is bits 1, 2
// and 3.
constexpr BallSet Balls(int first, int last) { return (2ull << last) - (1ull << first); }
int Count(const BallSet& balls) { return static_cast<int>(balls.count()); }
// The range check comes first because a bitset must not be indexed beyond its size and the number
// comes from a player's report. The cue ball, 0, never counts.
bool Has(const BallSet& balls, int id) { return id > 0 && id < 32 && balls[id]; }

constexpr int kEight = 8;
constexpr BallSet kLow = Balls(1, 7), kHigh = Balls(9, 15), kOnlyEight = Balls(kEight, kEight);
constexpr int kBallsToCushionOnBreak = 4;

constexpr int kYellow = 11, kBlack = 16;
constexpr BallSet kReds = Balls(1, 10), kColors = Balls(kYellow, kBlack);
constexpr int kRedOn = 0, kAnyColorOn = 1, kBlackOn = 7, kLeastPenalty = 4;

// Colours run from ball 11, worth 2, to ball 16, worth 7.
int ValueOf(int ball) { return Has(kColors, ball) ? ball - 9 : Has(kReds, ball) ? 1 : 0; }

int HighestValue(const BallSet& balls) {
  int highest = 0;
  // The last ball found wins, which is right because values never fall as the numbers rise.
  for (int ball = 1; ball <= kBlack; ++ball) highest = balls[ball] ? ValueOf(ball) : highest;
  return highest;
}

}  // namespace

void Frame::Continue(int potted) {
  whiteBallState = 0;
  ++visit;
  run += potted;
  longestRun[shooter] = std::max(longestRun[shooter], run);
}

void Frame::PassTurn(int nextWhiteBallState) {
  shooter = 1 - shooter;
  whiteBallState = nextWhiteBallState;
  visit = 1;
  run = 0;
}

BallSet EightBallFrame::BallsOn() const {
  const BallSet low = kLow & ~down, high = kHigh & ~down;
  // Before the groups are settled either kind may be hit, and the 8 joins them once one kind has
  // gone.
  if (!lowSeat) return low | high | (low.none() || high.none() ? kOnlyEight : BallSet());
  const BallSet own = *lowSeat == shooter ? low : high;
  return own.any() ? own : kOnlyEight;
}

void EightBallFrame::Judge(const ShotReport& shot) {
  // The break's tally is good for one shot only, so it is taken out whatever happens next.
  const auto fromBreak = std::exchange(pottedOnBreak, std::nullopt);
  rackAgain = false;
  if (whiteBallState == State::kBreak) return JudgeBreak(shot);

  // Taken before `down` changes, so potting the last own ball and the 8 in one shot is still too
  // early.
  const BallSet on = BallsOn();
  const BallSet potted = shot.potted & Balls(1, 15) & ~down;
  foul = FoulOf(shot, on, potted);
  down |= potted;
  if (potted[kEight]) {
    if (!on[kEight]) foul = Foul::kEightTooEarly;
    endedOnFoul = foul != Foul::kNone;
    winner = endedOnFoul ? 1 - shooter : shooter;
    if (!endedOnFoul) Continue(1);
    return;
  }
  if (foul != Foul::kNone) return PassTurn(State::kInHandAnywhere);

  if (!lowSeat && potted.any()) {
    AssignGroups(shot);
    // Balls potted on the break join the run once their group is known. With 2 low and 1 high from
    // the break, a shooter who now pots one low ball has a run of 2 + 1 = 3.
    if (fromBreak) run = (*fromBreak)[*lowSeat == shooter ? 0 : 1];
  }
  const int own = lowSeat ? Count(potted & (*lowSeat == shooter ? kLow : kHigh)) : 0;
  // Potting only the opponent's balls is no foul here, but it ends the visit.
  own > 0 ? Continue(own) : PassTurn(0);
}

Foul EightBallFrame::FoulOf(const ShotReport& shot, const BallSet& on, const BallSet& potted) const {
  if (shot.Scratched()) return Foul::kCueBallPotted;
  if (shot.firstHit == 0) return Foul::kNoBallHit;
  if (!Has(on, shot.firstHit)) return Foul::kWrongBallFirst;
  return potted.none() && !shot.cushionAfterHit ? Foul::kNoCushion : Foul::kNone;
}

/// By the ball hit first when one of its kind went down, and otherwise by what went down.
void EightBallFrame::AssignGroups(const ShotReport& shot) {
  // Hitting 3 first and potting 3 and 12 gives the shooter the low balls. So does hitting 12 first
  // when only 5 goes down.
  const bool low = (shot.potted & kLow).any() && (Has(kLow, shot.firstHit) || (shot.potted & kHigh).none());
  lowSeat = low ? shooter : 1 - shooter;
}

void EightBallFrame::JudgeBreak(const ShotReport& shot) {
  foul = shot.Scratched() ? Foul::kCueBallPotted : Foul::kNone;
  const BallSet potted = shot.potted & Balls(1, 15);
  // The state and shooter are untouched, so the same player breaks again, even after a scratch.
  if (potted[kEight]) return Rerack();
  // A break that pots nothing and sends fewer than four balls to a cushion passes to the opponent
  // with a fresh rack.
  if (potted.none() && shot.ballsToCushion < kBallsToCushionOnBreak) {
    PassTurn(State::kBreak);
    return Rerack();
  }
  down = potted;
  if (shot.Scratched()) return PassTurn(State::kInHandRestricted);
  if (potted.none()) return PassTurn(0);
  pottedOnBreak = {Count(potted & kLow), Count(potted & kHigh)};
  // The run starts at 0, as no ball belongs to the shooter yet.
  Continue(0);
}

void EightBallFrame::Rerack() {
  down.reset();
  rackAgain = true;
}

void EightBallFrame::TimeOut() {
  foul = Foul::kTimeOut;
  rackAgain = false;
  pottedOnBreak.reset();
  PassTurn(whiteBallState == State::kBreak ? State::kBreak : State::kInHandAnywhere);
}

BallSet SnookerFrame::BallsOn() const {
  return ballOn == kRedOn ? kReds : ballOn == kAnyColorOn ? kColors : Balls(ballOn + 9, ballOn + 9);
}

Foul SnookerFrame::FoulOf(const ShotReport& shot) const {
  if (shot.Scratched()) return Foul::kCueBallPotted;
  if (shot.firstHit == 0) return Foul::kNoBallHit;
  if (!Has(BallsOn(), shot.firstHit)) return Foul::kWrongBallFirst;
  // The colour that is hit first counts as the one nominated.
  const BallSet allowed = ballOn == kRedOn ? kReds : Balls(shot.firstHit, shot.firstHit);
  // Several reds may fall together, but on a colour only the ball hit first may.
  return (shot.potted & (kReds | kColors) & ~allowed).any() ? Foul::kWrongBallPotted : Foul::kNone;
}

// After a foul the cue ball is played from where it came to rest, unless it went down: then it is in hand in the D.
void SnookerFrame::Judge(const ShotReport& shot) {
  foul = FoulOf(shot);
  // Noted now, because ballOn moves on below.
  const bool onLastBlack = ballOn == kBlackOn;
  const BallSet potted = shot.potted & (kReds | kColors) & ~down;
  // A colour stays down only when potted cleanly in the final sequence. The one taken after the
  // last red still comes back, as any colour was on.
  comingBack = ballOn > kAnyColorOn && foul == Foul::kNone ? BallSet() : potted & kColors;
  down |= potted & ~comingBack;
  lastScorer.reset();

  if (foul != Foul::kNone) {
    Penalize(std::max(ValueOf(shot.firstHit), HighestValue(potted)), shot.Scratched() ? State::kInHandRestricted : 0);
  } else if (potted.none()) {
    // A clean miss on the last black decides nothing, so play goes on.
    return EndVisit(0);
  } else {
    const int points = ballOn == kRedOn ? Count(potted) : HighestValue(potted);
    score[shooter] += points;
    breakScore += points;
    highestBreak[shooter] = std::max(highestBreak[shooter], breakScore);
    lastScorer = shooter;
    Continue(Count(potted));
    ballOn = ballOn == kRedOn ? kAnyColorOn : FirstBallOn();
  }
  if (onLastBlack) DecideOnBlack(foul != Foul::kNone);
}

void SnookerFrame::TimeOut() {
  lastScorer.reset();
  foul = Foul::kNone;
  // Running out of time on the break costs no points and leaves the break to the opponent.
  if (whiteBallState == State::kBreak) return EndVisit(State::kBreak);
  foul = Foul::kTimeOut;
  const bool onLastBlack = ballOn == kBlackOn;
  Penalize(0, 0);
  if (onLastBlack) DecideOnBlack(true);
}

void SnookerFrame::Penalize(int involved, int nextWhiteBallState) {
  lastScorer = 1 - shooter;
  // With blue on (5) and black hit first (7), the penalty is 7. Missing every ball with a red on
  // costs the least, 4. This has to precede EndVisit, which changes the shooter.
  score[*lastScorer] += std::max({kLeastPenalty, ballOn, involved});
  EndVisit(nextWhiteBallState);
}

void SnookerFrame::EndVisit(int nextWhiteBallState) {
  PassTurn(nextWhiteBallState);
  breakScore = 0;
  ballOn = FirstBallOn();
}

int SnookerFrame::FirstBallOn() const {
  if ((kReds & ~down).any()) return kRedOn;
  // The search stops at black without testing it, so the result is 7 even when black is down.
  int color = kYellow;
  while (color < kBlack && down[color]) ++color;
  return ValueOf(color);
}

void SnookerFrame::DecideOnBlack(bool foul) {
  if (score[0] != score[1]) {
    winner = score[0] > score[1] ? 0 : 1;
    endedOnFoul = foul && *winner == shooter;  // The turn has passed to whoever was fouled against.
    return;
  }
  comingBack.set(kBlack);
  down.reset(kBlack);
  // After a foul Penalize has already passed the turn, and a second pass would hand it back. The
  // respotted state is set last because EndVisit overwrites it.
  if (!foul) EndVisit(0);
  whiteBallState = State::kBlackRespotted;
}

}  // namespace standins

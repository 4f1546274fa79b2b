// The rules of eight-ball and snooker, as judgements on what a shooter reports. Nothing here simulates or sends.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <utility>

namespace standins {

using BallSet = std::bitset<32>;

struct ShotReport {
  int firstHit = 0;  ///< 0 when the cue ball touched none.
  BallSet potted;
  bool cushionAfterHit = false;
  int ballsToCushion = 0;  ///< Object balls; eight-ball only.

  bool Scratched() const { return potted[0]; }
};

/// What made a shot or a time-out a foul.
enum class Foul {
  kNone,
  kCueBallPotted,
  kNoBallHit,
  kWrongBallFirst,
  kWrongBallPotted,
  kNoCushion,
  kEightTooEarly,
  kTimeOut
};

/// What both games' rules keep. Seats count from 0.
struct Frame {
  int shooter = 0;
  int whiteBallState = 1;  ///< A games::match::WhiteBallState, or 0.
  int visit = 1;           ///< Which shot of the shooter's visit comes next.
  int run = 0;             ///< Balls potted in this visit.
  std::array<int, 2> longestRun{};
  BallSet down;

  std::optional<int> winner;
  bool endedOnFoul = false;
  Foul foul = Foul::kNone;  ///< Of the last shot or time-out.

 protected:
  void Continue(int potted);
  void PassTurn(int nextWhiteBallState);
};

struct EightBallFrame : Frame {
  std::optional<int> lowSeat;  ///< Who has balls 1 to 7.
  bool rackAgain = false;      ///< Before the coming shot.
  /// How many low and high balls the last shot potted, if it was a break after which its player goes on.
  std::optional<std::array<int, 2>> pottedOnBreak;

  void Judge(const ShotReport& shot);
  void TimeOut();

 private:
  void JudgeBreak(const ShotReport& shot);
  void Rerack();
  BallSet BallsOn() const;
  Foul FoulOf(const ShotReport& shot, const BallSet& on, const BallSet& potted) const;
  void AssignGroups(const ShotReport& shot);
};

struct SnookerFrame : Frame {
  int ballOn = 0;  ///< 0 a red, 1 any colour, 2 to 7 the colour of that value.
  std::array<int, 2> score{}, highestBreak{};
  int breakScore = 0;
  BallSet comingBack;             ///< The colours that the last shot potted and the clients put back on their spots.
  std::optional<int> lastScorer;  ///< Whose score the last shot or time-out changed.

  void Judge(const ShotReport& shot);
  void TimeOut();

 private:
  BallSet BallsOn() const;
  Foul FoulOf(const ShotReport& shot) const;
  void Penalize(int involved, int nextWhiteBallState);
  void EndVisit(int nextWhiteBallState);
  int FirstBallOn() const;
  void DecideOnBlack(bool foul);
};

}  // namespace standins

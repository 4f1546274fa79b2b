/*
 * Feeds hand-made shot reports to the eight-ball and snooker frames and checks the next shooter,
 * the state of the cue ball, the scores, the foul and the winner. A frame is a plain value that
 * Judge or TimeOut moves on by one shot, so a test can set its fields to begin in mid-game. Seats
 * are 0 and 1, and seat 0 shoots first.
 */
#include "standins/server/referee/rules.h"

#include <gtest/gtest.h>

#include "games/match/flow/records.h"

namespace standins {
namespace {

using State = games::match::WhiteBallState;
constexpr int kOrdinaryTurn = 0;

// A ball's number is its bit. Ball 0 is the cue ball. In snooker 1 to 10 are the reds and 11 to 16
// the colours, each worth its number less 9.
BallSet Balls(std::initializer_list<int> ids) {
  BallSet balls;
  for (const int id : ids) balls.set(id);
  return balls;
}

// The last two values keep the shot legal: AFoulGivesBallInHandAndNoGroup turns the first of them
// to false, and a break with 3 in place of 4 is racked again.
ShotReport Shot(int firstHit, std::initializer_list<int> potted = {}) { return {firstHit, Balls(potted), true, 4}; }

/// Seat 0 is to shoot on an open table.
EightBallFrame AfterTheBreak() {
  EightBallFrame frame;
  frame.whiteBallState = kOrdinaryTurn;
  return frame;
}

TEST(EightBallRules, TheBreakDecidesWhoGoesOnAndHow) {
  const struct {
    ShotReport shot;
    int shooter, state;
    bool rackAgain;
  } cases[] = {{Shot(1, {3}), 0, kOrdinaryTurn, false},
               {Shot(1), 1, kOrdinaryTurn, false},
               {Shot(1, {0, 3}), 1, State::kInHandRestricted, false},
               {{1, {}, true, 3}, 1, State::kBreak, true},
               {Shot(1, {8}), 0, State::kBreak, true}};
  for (const auto& expected : cases) {
    EightBallFrame frame;
    frame.Judge(expected.shot);
    EXPECT_EQ(std::tie(frame.shooter, frame.whiteBallState, frame.rackAgain),
              std::tie(expected.shooter, expected.state, expected.rackAgain));
    // Balls potted on the break do not yet give anyone a group.
    EXPECT_FALSE(frame.lowSeat);
  }
}

TEST(EightBallRules, AFoulGivesBallInHandAndNoGroup) {
  // No ball hit, the eight hit first, the cue ball potted, and a report whose third value is
  // false. Ball 1 goes down in the third shot, yet gives no group.
  for (const ShotReport& shot : {Shot(0), Shot(8), Shot(1, {0, 1}), ShotReport{1, {}, false}}) {
    EightBallFrame frame = AfterTheBreak();
    frame.Judge(shot);
    EXPECT_EQ(frame.shooter, 1);
    EXPECT_EQ(frame.whiteBallState, State::kInHandAnywhere);
    EXPECT_FALSE(frame.lowSeat);
  }
}

TEST(EightBallRules, TheFirstPotTakesAGroupAndCountsThoseOfTheBreak) {
  EightBallFrame frame;
  frame.Judge(Shot(1, {2, 9, 10}));
  frame.Judge(Shot(11, {11, 3}));
  EXPECT_EQ(frame.lowSeat, 1);
  // Seat 0 has the high balls, so 9 and 10 from the break and 11 from this shot make 3. Balls 2
  // and 3 are not counted.
  EXPECT_EQ(frame.run, 3);
  // Hitting an own ball first and potting just an opponent's is no foul, but it ends the turn.
  frame.Judge(Shot(12, {4}));
  EXPECT_EQ(std::pair(frame.shooter, frame.whiteBallState), std::pair(1, kOrdinaryTurn));
  // Seat 1 has the low balls, so touching the 12 first is a foul.
  frame.Judge(Shot(12));
  EXPECT_EQ(std::pair(frame.shooter, frame.whiteBallState), std::pair(0, State::kInHandAnywhere));
}

TEST(EightBallRules, TheEightWinsOnlyAloneAndLastAndTheFoulThatLosesIsNamed) {
  const BallSet lowCleared = Balls({1, 2, 3, 4, 5, 6, 7}), oneLowLeft = Balls({1, 2, 3, 4, 5, 6});
  // In the fourth case the 7 and the 8 fall together, which is still too early because the 7 was
  // up when the shot began. The fifth also pots the cue ball, and the early eight is the foul that
  // is named.
  const std::tuple<BallSet, ShotReport, int, Foul> cases[] = {{lowCleared, Shot(8, {8}), 0, Foul::kNone},
                                                              {lowCleared, Shot(8, {8, 0}), 1, Foul::kCueBallPotted},
                                                              {lowCleared, Shot(9, {8}), 1, Foul::kWrongBallFirst},
                                                              {oneLowLeft, Shot(7, {7, 8}), 1, Foul::kEightTooEarly},
                                                              {oneLowLeft, Shot(8, {8, 0}), 1, Foul::kEightTooEarly}};
  for (const auto& [down, shot, winner, foul] : cases) {
    EightBallFrame frame = AfterTheBreak();
    frame.lowSeat = 0;
    frame.down = down;
    frame.Judge(shot);
    EXPECT_EQ(frame.winner, winner);
    EXPECT_EQ(frame.endedOnFoul, winner == 1);
    EXPECT_EQ(frame.foul, foul);
  }
}

// Only a potted cue ball is in hand, in the D; after any other foul it is played from where it came to rest.
TEST(SnookerRules, AFoulCostsTheGreatestOfFourTheBallOnAndTheBallInvolved) {
  // A ballOn of 0 asks for a red, 1 for any colour and 2 to 7 for the colour of that value.
  // Hitting ball 15 costs 15 - 9 = 6, while ball 11, worth 2, costs 5 when the 5 was on.
  const std::tuple<int, ShotReport, int, int, Foul> cases[] = {
      {0, Shot(0), 4, kOrdinaryTurn, Foul::kNoBallHit},
      {0, Shot(15), 6, kOrdinaryTurn, Foul::kWrongBallFirst},
      {0, Shot(1, {16}), 7, kOrdinaryTurn, Foul::kWrongBallPotted},
      {1, Shot(11, {0}), 4, State::kInHandRestricted, Foul::kCueBallPotted},
      {5, Shot(11), 5, kOrdinaryTurn, Foul::kWrongBallFirst}};
  for (const auto& [ballOn, shot, penalty, state, foul] : cases) {
    SnookerFrame frame;
    frame.ballOn = ballOn;
    frame.whiteBallState = kOrdinaryTurn;
    frame.Judge(shot);
    EXPECT_EQ(frame.score, (std::array{0, penalty}));
    EXPECT_EQ(frame.whiteBallState, state);
    EXPECT_EQ(frame.foul, foul);
    // A colour potted on a foul comes back to the table; a red would not.
    EXPECT_EQ(frame.comingBack, shot.potted & Balls({11, 12, 13, 14, 15, 16}));
  }

  SnookerFrame frame;
  frame.whiteBallState = kOrdinaryTurn;
  frame.TimeOut();
  EXPECT_EQ(std::tuple(frame.shooter, frame.whiteBallState, frame.foul, frame.score[1]),
            std::tuple(1, kOrdinaryTurn, Foul::kTimeOut, 4));
  // Seat 1 pots a red, and the foul of the turn before must be gone.
  frame.Judge(Shot(3, {3}));
  EXPECT_EQ(frame.foul, Foul::kNone);
}

TEST(SnookerRules, AClearanceOfBlacksIs107) {
  SnookerFrame frame;
  // Ten reds with ten blacks make 10 * (1 + 7) = 80, and the colours from 2 to 7 add 27, which
  // gives 107.
  for (int red = 1; red <= 10; ++red) {
    frame.Judge(Shot(red, {red}));
    frame.Judge(Shot(16, {16}));
    EXPECT_TRUE(frame.comingBack[16]);
  }
  for (int color = 11; color <= 16; ++color) {
    EXPECT_EQ(frame.ballOn, color - 9);
    frame.Judge(Shot(color, {color}));
    // With the reds gone and the last free colour played, a potted colour stays down.
    EXPECT_TRUE(frame.comingBack.none());
  }
  EXPECT_EQ(frame.highestBreak[0], 107);
  EXPECT_EQ(frame.winner, 0);
}

TEST(SnookerRules, ATieBringsTheBlackBackAndAFoulOnItLoses) {
  SnookerFrame frame;
  // Everything is down but the cue ball and the black.
  frame.down = ~Balls({0, 16});
  frame.ballOn = 7;
  frame.score = {30, 37};
  // 30 + 7 = 37 ties the scores, so the frame goes on.
  frame.Judge(Shot(16, {16}));
  EXPECT_FALSE(frame.winner);
  EXPECT_EQ(std::tuple(frame.shooter, frame.whiteBallState, frame.ballOn), std::tuple(1, State::kBlackRespotted, 7));
  frame.Judge(Shot(0));
  EXPECT_EQ(frame.winner, 0);
  EXPECT_TRUE(frame.endedOnFoul);
}

TEST(SnookerRules, ATimeOutOnTheLastBlackIsAFoulThatDecidesTheFrame) {
  // Seat 0 lets its clock run out; seat 1 gets 7.
  const std::tuple<std::array<int, 2>, std::optional<int>, bool> cases[] = {
      {{30, 37}, 1, true}, {{40, 30}, 0, false}, {{37, 30}, std::nullopt, false}};
  for (const auto& [scores, winner, onFoul] : cases) {
    SnookerFrame frame;
    frame.down = ~Balls({0, 16});
    frame.ballOn = 7;
    frame.whiteBallState = kOrdinaryTurn;
    frame.score = scores;
    frame.TimeOut();
    EXPECT_EQ(frame.winner, winner);
    EXPECT_EQ(frame.endedOnFoul, onFoul);
    if (!winner)
      EXPECT_EQ(std::tuple(frame.shooter, frame.whiteBallState, frame.ballOn),
                std::tuple(1, State::kBlackRespotted, 7));
  }
}

}  // namespace
}  // namespace standins

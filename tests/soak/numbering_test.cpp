/*
 * Checks which match `MatchOfTurn` gives a turn to, using a referee's record of three matches with
 * the last still under way. A table pairs a player's last numbered turn with its new one, and a
 * record of one match is tried apart.
 */
#include "tests/soak/numbering.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

const Standing kLate{"[9,10,11]", "[]", "1"}, kEarly{"[3]", "[]", "0"}, kOther{"[9]", "[]", "0"};

/// Match 2 was judged at shots 1 and 7, where a time-out left kLate; match 3 has reached shot 7 too, but elsewhere.
std::vector<RefereeMatch> Referee() {
  RefereeMatch first, second, third;
  first.shots[1] = second.shots[1] = third.shots[1] = {kEarly};
  // kOther stands at shot 7 of both matches, so only kLate tells them apart; as the second entry,
  // it is found only by searching past the first.
  second.shots[7] = {kOther, kLate};
  third.shots[7] = {kOther};
  return {first, second, third};
}

TEST(MatchOfTurn, ATurnThatComesAfterItsMatchEndedBelongsToIt) {
  struct Case {
    const char* what;
    std::optional<NumberedTurn> last;
    // Weighed against `last` only if that lies in match 1: after {0, 0, 9}, shot 7 is no step
    // back.
    int played, shots;
    Standing standing;
    // An index from 0: 1 is the match that has ended, 2 the one under way.
    int match;
  } cases[] = {
      {"a slow player goes on from its last turn", NumberedTurn{1, 1, 5}, 1, 7, kLate, 1},
      {"a player started again notes that match's snapshot first", std::nullopt, 0, 7, kLate, 1},
      {"a player whose link was down for that match notes its snapshot", NumberedTurn{0, 0, 9}, 1, 7, kLate, 1},
      {"a player that has seen the end", NumberedTurn{1, 1, 5}, 2, 7, kLate, 2},
      {"a count of shots that goes back", NumberedTurn{1, 1, 9}, 1, 7, kLate, 2},
      {"a standing that the last match never had", std::nullopt, 0, 7, kEarly, 2},
      {"a first turn that the match under way has too", NumberedTurn{0, 0, 9}, 0, 1, kEarly, 2},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(MatchOfTurn(Referee(), one.last, one.played, one.shots, one.standing), one.match) << one.what;
  }
  // No match comes before index 0, so it must be returned before `referee[match - 1]` is read.
  EXPECT_EQ(MatchOfTurn({RefereeMatch()}, std::nullopt, 0, 7, kLate), 0) << "the first match";
}

}  // namespace
}  // namespace soak

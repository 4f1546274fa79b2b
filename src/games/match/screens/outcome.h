// A game's result as this player sees it, and the words that go with it.
#pragma once

#include "games/match/flow/match_table.h"

namespace games::match {

/// The game texts for one cLossType; 0 for none.
struct LossTexts {
  int lossType = 0;
  int winnerBanner = 0;
  int loserBanner = 0;
  int rowTip = 0;
};

struct Outcome {
  /// From the result that the table's model holds.
  static Outcome Read(std::span<const LossTexts> texts);

  bool HasWinner() const { return won[0] || won[1]; }
  bool EndedOnFoul() const { return record.cEndWithFoul == 1; }

  GameResultServerDef record;
  PerSeat<bool> won{};  ///< By local seat.
  // Both are empty unless it ended on a foul, and may be then, too.
  std::string banner;
  std::string loserTip;
};

}  // namespace games::match

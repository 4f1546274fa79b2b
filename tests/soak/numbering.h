// How the soak tells to which of the referee's matches a player's turn belongs, when the player tells of it late.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soak {

/// What the referee logged after a shot or a time-out: the object balls down, the scores and who is to play, as JSON.
/// A time-out in eight-ball changes only the last.
struct Standing {
  std::string down, scores, shooter;

  bool operator==(const Standing&) const = default;
};

struct RefereeMatch {
  std::map<int, std::vector<Standing>> shots;  ///< By the number of shots; each time-out adds one.
  std::string winner;
};

/// The last turn that a run of a player noted, as it was numbered.
struct NumberedTurn {
  int match;
  int played;  ///< The matches that the player had seen end before it.
  int shots;
};

inline bool IsJudged(const RefereeMatch& match, int shots, const Standing& standing) {
  const auto given = match.shots.find(shots);
  return given != match.shots.end() && std::ranges::find(given->second, standing) != given->second.end();
}

/// A turn that a player has just noted belongs to the match under way, the last of `referee`, unless it goes on from
/// the one before, which the referee judged there: a slow player may note a turn after the shot that ended the match,
/// one that goes on from its last turn of that match by its own count of matches and shots; and a player that had
/// noted nothing of that match, as it was started again or its link was down, may note its first turn there, the
/// snapshot, after the end, when the match under way has judged no such turn.
inline int MatchOfTurn(const std::vector<RefereeMatch>& referee, const std::optional<NumberedTurn>& last, int played,
                       int shots, const Standing& standing) {
  const int match = static_cast<int>(referee.size()) - 1;
  if (match == 0 || !IsJudged(referee[match - 1], shots, standing)) return match;
  const bool goesOn = last && last->match == match - 1 ? last->played == played && last->shots <= shots
                                                       : !IsJudged(referee[match], shots, standing);
  return goesOn ? match - 1 : match;
}

}  // namespace soak

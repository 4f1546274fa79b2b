// The rules of a game, as a table needs them.
#pragma once

#include "standins/server/prelude.h"

namespace standins {

/// One serves a table for all its matches. It speaks through the table, and ends each match with Table::EndMatch.
/// Seats count from 0. Only Start is called outside a match.
class Referee {
 public:
  virtual ~Referee() = default;

  /// Both players are ready.
  virtual void Start() = 0;
  /// One of the game's own messages, header included. Throwing closes the sender's link.
  virtual void Hear(int seat, int msgType, ByteView message) = 0;
  /// The player is back, and has been told the rules and both players: the state of the match is to follow.
  virtual void Resume(int seat) = 0;
  /// The player has left, or has stayed away too long. The match must end inside this call.
  virtual void Forfeit(int seat) = 0;
};

}  // namespace standins

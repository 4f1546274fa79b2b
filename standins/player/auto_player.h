// The automatic player: it works the module through the entry points that the controls use.
#pragma once

#include <iosfwd>

#include "games/match/flow/match_flow.h"

namespace standins {

/// It takes its turns, confirms boxes, skips the tutorial, and after a match asks for another table.
/// A private room it leaves when that closes; its own it disbands after its last match.
class AutoPlayer : public engine::Object {
 public:
  struct Options {
    int matches = 0;  ///< After so many it returns to the host; 0 for never.
    /// Hears a line for each shot and each result.
    std::function<void(const std::string&)> say;
    /// Hears how the table stands at the start of each turn: the shot count, the scores, and each ball's place or null.
    std::function<void(const engine::Value&)> noteTable;
    /// Called with a name at the moments that are worth a picture.
    std::function<void(const std::string&)> showOff;
    /// Takes a few seconds over each shot, as a person does, sweeping the cue near the shot before it settles. Off, it
    /// aims at once: for matches that run faster than life.
    bool playersPace = false;
  };

  explicit AutoPlayer(Options options);

 private:
  void Watch();
  void Join(games::match::MatchFlow& flow);
  void OnTurn(const games::match::HitServerDef& turn);
  void OnShotEnded();
  void OnResult();
  engine::Routine TakeTurn(int whiteBallState);
  engine::Routine PlaceCueBall(engine::Vec2 place);
  /// The seconds before the first move and the aiming itself.
  engine::Routine Aim(engine::Vec2 direction);
  engine::Routine SwingCue(engine::Vec2 direction, float seconds);
  engine::Routine ConfirmBox();
  engine::Routine LeaveResult();
  /// Asks for another table, or leaves after the last match; once for each match.
  void AfterMatch();
  engine::Routine LeaveRoom();
  engine::Value TableState() const;
  std::string NameAt(int serverSeat) const;

  const Options m_options;
  engine::Ref<games::match::MatchFlow> m_flow;
  engine::Job m_turn, m_box, m_result, m_leaving;
  int m_shots = 0;
  int m_matchesPlayed = 0;  ///< Counted when its result is seen.
  /// Read as the result comes: the winner may leave the table before its panel shows.
  std::optional<std::string> m_winner;
  bool m_afterMatch = false;
};

}  // namespace standins

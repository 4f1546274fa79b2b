/*
 * Turns the table's result record into wins by local seat and, after a foul, the texts to show.
 */
#include "games/match/screens/outcome.h"

#include "framework/config/globe_text.h"
#include "games/match/screens/screen_parts.h"

namespace games::match {
namespace {

/// The server's words come before the game's own, and its "NULL" asks for silence.
std::string ChooseText(const std::string& fromServer, int gameText) {
  if (fromServer == "NULL") return {};
  return fromServer.empty() && gameText > 0 ? AG_GameText::GetText(gameText) : fromServer;
}

}  // namespace

Outcome Outcome::Read(std::span<const LossTexts> texts) {
  const MatchTable& table = MatchTable::Instance();
  const MatchTable::Result result = table.ReadResult();
  Outcome outcome{result.record};
  // A negative seat means no winner, so both entries stay false. Otherwise the winner's seat is
  // compared with this player's own: with MyServerTablePos 1, a winner in seat 1 sets
  // won[kOwnSide].
  if (const int winner = table.SeatFromWire(result.record.cWinPos); winner >= 0) {
    outcome.won[winner == table.MyServerTablePos ? kOwnSide : kOtherSide] = true;
  }
  if (!outcome.EndedOnFoul()) return outcome;

  const auto found = std::ranges::find(texts, result.record.cLossType, &LossTexts::lossType);
  // An unlisted loss type gets all zeros, so only the server's words can appear.
  const LossTexts own = found == texts.end() ? LossTexts{} : *found;
  const GameResultExTipDef tips = result.tips.value_or(GameResultExTipDef{});
  outcome.banner = ChooseText(tips.szTipBeforGameResult, outcome.won[kOwnSide] ? own.winnerBanner : own.loserBanner);
  outcome.loserTip = ChooseText(tips.szTipOnGameResult, own.rowTip);
  return outcome;
}

}  // namespace games::match

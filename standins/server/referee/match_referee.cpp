/*
 * Carries a match from its first turn to its result, leaving the verdict on each shot to the
 * game's own Judge. Messages come in through Hear: the shooter's moves are relayed to the other
 * seat, while a shot result or an expired clock goes through Judge, LogStanding and FinishIfWon,
 * and then NextTurn unless the match is over. Judge may change the shooter in CurrentFrame, so
 * whatever concerns the player who has just acted has to be read or sent before it. Resume
 * rebuilds one player's table from the poses, cue ball placement and cue direction kept here, and
 * Finish settles the coins.
 */
#include "standins/server/referee/match_referee.h"

#include <fmt/ranges.h>

#include <numeric>

#include "games/eightball/records.h"

namespace standins {
namespace {

using Message = match::MatchMessage;

/// The players report the end of a turn's time. Should neither do so, the server ends it this much later, which leaves
/// room for the animations and the replay before their clocks start.
constexpr double kGraceSeconds = 30;

}  // namespace

// The break alternates between matches: seat 0 has the first, and the exchange stores the other
// seat for the next. SendStart has to precede NextTurn, which reads the shooter from the frame set
// up there.
void MatchReferee::Start() {
  for (int seat = 0; seat < Table::kSeats; ++seat) m_table.At(seat).timeOuts = 0;
  ForgetShots();
  m_afterTimeOut = false;
  SendStart(std::exchange(m_nextBreaker, Table::Other(m_nextBreaker)));
  NextTurn();
}

void MatchReferee::ForgetShots() {
  m_shotCount = 0;
  m_poses.clear();
  m_placedCueBall.reset();
}

match::GameStartServerDef MatchReferee::StartRecord() const {
  return {{}, m_rack, {m_table.At(0).account->coins, m_table.At(1).account->coins}};
}

// The cue ball, number 0, is left out, so 16 balls give 1 to 15.
std::vector<int8_t> MatchReferee::PlainRack() const {
  std::vector<int8_t> rack(m_game.ballCount - 1);
  std::iota(rack.begin(), rack.end(), 1);
  return rack;
}

// Clock reports are heard from either seat and weighed in HearClock. The moves count from the
// shooter alone, and anything else is dropped.
void MatchReferee::Hear(int seat, int msgType, ByteView message) {
  if (msgType == Message::kTimeOut || msgType == m_game.clockStartedMessage) {
    HearClock(seat, msgType, XConvert::ToObject<match::HitTimeDef>(message));
  } else if (msgType >= Message::kMoveStick && msgType <= Message::kHitResult && seat == CurrentFrame().shooter) {
    HearShooter(msgType, message);
  }
}

void MatchReferee::HearShooter(int msgType, ByteView message) {
  // Each of these opens with its sender's seat. Under any other, the watcher would take it for an echo of their own.
  ByteReader reader(message);
  XConvert::ToObject<MsgHeadDef>(reader);
  if (reader.Read<int8_t>() != OnWire(CurrentFrame().shooter)) return;
  if (msgType == Message::kHitResult) return HearShot(message);
  if (msgType == Message::kMoveStick) {
    m_cueDirection = XConvert::ToObject<match::MoveStickInfoDef>(message).f2StickDir;
  } else if (msgType == Message::kMoveWhiteBall) {
    // With state 0 the cue ball is not in hand, so a placement is neither kept nor relayed.
    if (CurrentFrame().whiteBallState == 0) return;
    m_placedCueBall = XConvert::ToObject<match::MoveWhiteBallInfoDef>(message).f2WhiteBallPos;
  } else if (XConvert::ToObject<match::HitReqDef>(message).fPowerPercent == 0) {
    return;  // The test panel's empty request.
  }
  m_table.SendBytes(Table::Other(CurrentFrame().shooter), msgType, message);
}

void MatchReferee::HearShot(ByteView message) {
  const auto head = XConvert::ToObject<match::HitResultInfoDef>(message);
  if (head.uiTotalMsgLen == 0) return;  // The test panel's bare head.
  m_poses = match::ReadShotStream(message, head, m_game.ballCount).finalPoses;
  m_placedCueBall.reset();
  ++m_shotCount;
  // Relayed before Judge, which may pass the turn. After that, the other seat would be the one
  // that sent the shot.
  m_table.SendBytes(Table::Other(CurrentFrame().shooter), Message::kHitResult, message);

  using LongHead = games::eightball::EB_HitResultInfoDef;
  // The cushion count is read only when the head is long enough to hold it. Otherwise 0 is passed
  // on, which matters to the eight-ball break alone.
  const bool countsCushions = head.ucInfoHeadLen >= XConvert::GetObjectSize<LongHead>();
  m_afterTimeOut = false;
  Judge(ShotReport{head.cFirstHitIndex, head.uiIntoPocketInfo, head.uiHitBoardState != 0,
                   countsCushions ? XConvert::ToObject<LongHead>(message).HitBoardCount : 0});
  LogStanding();
  if (FinishIfWon()) return;
  NextTurn();
}

void MatchReferee::LogStanding() {
  std::vector<int> down;
  for (int ball = 0; ball < m_game.ballCount; ++ball) {
    if (CurrentFrame().down[ball]) down.push_back(ball);
  }
  Log::Info("{} and {} after shot {}: down {}, scores {}, seat {} to play", m_table.At(0).account->nickname,
            m_table.At(1).account->nickname, m_shotCount, down, Scores(), CurrentFrame().shooter);
}

/// Both players report both ends of the clock, at different moments. The shooter's word counts, or else the watcher's.
void MatchReferee::HearClock(int seat, int msgType, const match::HitTimeDef& report) {
  const int shooter = CurrentFrame().shooter;
  // A report has to name both the current shooter and the current shot count, or it belongs to
  // another turn. The count travels as one byte, so shot 257 is compared as 1. Time-outs do not
  // raise it, which leaves the seat to tell the turns on either side of one apart.
  const bool aboutThisTurn = report.cNowPlayerTableNumExtra == OnWire(shooter) &&
                             report.ucNowTotalShootCount == static_cast<uint8_t>(m_shotCount);
  if (!aboutThisTurn || (seat != shooter && m_table.At(shooter).link)) return;
  if (msgType == Message::kTimeOut) return TimeOut();
  // The first report of a start stands, so a repeat cannot lengthen the turn that Resume works
  // out.
  if (!m_clockStart) m_clockStart = Clock::Real();
}

void MatchReferee::TimeOut(bool byDeadline) {
  const int shooter = CurrentFrame().shooter;
  const int limit = m_table.Rules().timeOutLimit;
  // With a limit of 3, the third time-out loses the match at once, without a judgement. A limit of
  // 0 still counts time-outs but never ends the match.
  if (++m_table.At(shooter).timeOuts >= limit && limit > 0) return Finish(Table::Other(shooter), kLossByTimeOuts);
  m_afterTimeOut = true;
  Judge(std::nullopt);
  LogStanding();
  if (FinishIfWon()) return;
  // The break has passed to the other player, who starts without the first one's placement. After
  // a time-out in any other state the placement is kept for snapshots.
  if (CurrentFrame().whiteBallState == match::WhiteBallState::kBreak) m_placedCueBall.reset();
  // A shooter whose clock ran slower than the server's may be playing a shot that comes too late to be judged. The
  // snapshot before the turn puts that table back to the server's.
  NextTurn(byDeadline ? std::optional(shooter) : std::nullopt);
}

void MatchReferee::NextTurn(std::optional<int> restored) {
  m_clockStart.reset();
  // Dropped first, because EndTurnNoSoonerThan would otherwise keep the last turn's deadline if it
  // lay later.
  m_deadline = nullptr;
  EndTurnNoSoonerThan(m_table.Rules().turnSeconds + kGraceSeconds);
  // An empty `restored` equals no seat, so both players then get the plain turn.
  for (int seat = 0; seat < Table::kSeats; ++seat) seat == restored ? Resume(seat) : SendTurn(seat, TurnRecord());
}

// Moves the deadline later but never earlier: with 50 seconds to go, a call for 35 changes
// nothing.
void MatchReferee::EndTurnNoSoonerThan(double seconds) {
  const double end = Clock::Real() + seconds;
  if (m_deadline && end <= m_deadlineAt) return;
  m_deadlineAt = end;
  m_deadline = m_table.Loop().After(seconds, [this] { TimeOut(true); });
}

// What both games' turn records share. SendTurn copies it into the game's own record and may
// overwrite fields, as snooker does with cHitState.
match::HitServerDef MatchReferee::TurnRecord() {
  const Frame& frame = CurrentFrame();
  return {.cTableNumExtra = OnWire(frame.shooter),
          .cHitState = m_afterTimeOut,
          .cWhiteBallState = static_cast<int8_t>(frame.whiteBallState),
          .cComboNum = static_cast<int8_t>(frame.visit),
          .cBallPotComboCount = static_cast<int8_t>(frame.run)};
}

void MatchReferee::Resume(int seat) {
  const Frame& frame = CurrentFrame();
  Bytes poses;
  for (const auto& pose : m_poses) Append(poses, XConvert::ToByte(pose));
  // The snapshot goes before the turn, so that the table is rebuilt by the time the turn opens on
  // it. The poses are those at the end of the last shot, and none before the first. A cue ball
  // moved since then is therefore sent separately.
  SendSnapshot(seat,
               {.cNowShootPlayer = OnWire(frame.shooter),
                .cBallIndex = m_rack,
                .cIfWhiteBallFreeMove = m_placedCueBall.has_value(),
                .cIfFristRealShoot = frame.whiteBallState != match::WhiteBallState::kBreak &&
                                     frame.whiteBallState != match::WhiteBallState::kInHandRestricted,
                .f2WhiteBallPos = m_placedCueBall.value_or(match::Float2{}),
                .iTotalShootCount = m_shotCount,
                .f2StickDir = m_cueDirection},
               poses);

  constexpr int kLeastSecondsLeft = 5;
  match::HitServerDef turn = TurnRecord();
  turn.cIfAfterAgainLogin = 1;
  if (m_clockStart) {
    const double left = m_table.Rules().turnSeconds - (Clock::Real() - *m_clockStart);
    // With 30-second turns, a clock started 27 seconds ago leaves 3, and 5 is sent. The floor also
    // covers a turn that is already overdue.
    turn.cShowSendTime = ToInt<int8_t>(std::max<double>(left, kLeastSecondsLeft));
  }
  // The clock starts again on their table, at the whole turn when it had not started. A shot taken before it runs out
  // must not come after the turn has ended.
  EndTurnNoSoonerThan((turn.cShowSendTime > 0 ? turn.cShowSendTime : m_table.Rules().turnSeconds) + kGraceSeconds);
  SendTurn(seat, turn);
}

MatchReferee::Tips MatchReferee::TipsFor(int loser, const LossWords& words) {
  Tips tips;
  tips[loser] = {words.loser, words.tip};
  tips[Table::Other(loser)] = {words.winner, words.tip};
  return tips;
}

void MatchReferee::Forfeit(int seat) {
  Finish(Table::Other(seat), kLossByConcession,
         TipsFor(seat, {"You left the table.", "Your opponent left the table.!@You win!", "Left the table"}));
}

// True tells the caller that the match is finished, so it must not open another turn. FoulTips may
// return nothing, and the result then goes out without words.
bool MatchReferee::FinishIfWon() {
  const auto winner = CurrentFrame().winner;
  if (!winner) return false;
  if (CurrentFrame().endedOnFoul) {
    Finish(*winner, m_game.lossByFoul, FoulTips(Table::Other(*winner)));
  } else {
    Finish(*winner, kPlainLoss);
  }
  return true;
}

void MatchReferee::Finish(int winner, int lossType, const std::optional<Tips>& tips) {
  // Stops the pending time-out from being judged after the match.
  m_deadline = nullptr;
  // A loser pays no more than they have: at a stake of 500, one with 300 coins loses 300 and the
  // winner gains 300. A negative balance pays nothing.
  const int64_t stake = std::clamp<int64_t>(m_table.At(Table::Other(winner)).account->coins, 0, m_table.Rules().stake);
  match::GameResultServerDef result{.cWinPos = OnWire(winner),
                                    .cEndWithFoul = lossType != kPlainLoss,
                                    .cLossType = static_cast<int8_t>(lossType),
                                    .cIfHaveTips = tips.has_value()};
  // Both seats' figures are filled in before either result is sent, since each player receives the
  // whole record.
  for (int seat = 0; seat < Table::kSeats; ++seat) {
    Account& account = *m_table.At(seat).account;
    result.liShowMoneyResult[seat] = result.liMoneyResult[seat] = seat == winner ? stake : -stake;
    result.liNewMoney[seat] = account.coins += result.liMoneyResult[seat];
    result.cMaxBallPotComboNum[seat] = static_cast<int8_t>(CurrentFrame().longestRun[seat]);
    account.CountMatch(m_table.GameId(), seat == winner, result.liMoneyResult[seat]);
  }
  Log::Info("{} wins at table {}", m_table.At(winner).account->nickname, m_table.Id());
  for (int seat = 0; seat < Table::kSeats; ++seat) {
    // Judged on the balance after settlement, and only at public tables. At others a player stays
    // whatever they have left.
    const bool canPay = result.liNewMoney[seat] >= m_table.Rules().stake || !m_table.IsPublic();
    result.cIfLeaveTable = canPay ? match::AfterGame::kStay : match::AfterGame::kTooFewCoins;
    SendResult(seat, result, tips ? std::optional((*tips)[seat]) : std::nullopt);
  }
  m_table.EndMatch();
}

}  // namespace standins

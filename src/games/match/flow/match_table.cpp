/*
 * Keeps the order in which balls go down and whether a shot's first contact was legal.
 */
#include "games/match/flow/match_table.h"

namespace games::match {

void MatchPlayer::SetPlayerInfo(ByteView message) {
  AG_PlayerNode::SetPlayerInfo(message);
  TimeOutCount = static_cast<int>(TimeoutCount);
}

MatchTable* MatchTable::Find() {
  return dynamic_cast<MatchTable*>(GdUtil::AllTableItemDictionary().Find(Scenes::ActiveName()).get());
}

bool MatchTable::SetBallIntoPocket(int id) {
  if (!IsBallOnTable(id)) return false;
  // Counts up before storing, so the first ball gets 1; 0 has to keep meaning "on the table".
  m_iIsBallInPocket[id] = ++m_iInPocketBallCount;
  return true;
}

void MatchTable::ClearAllPocketBalls() {
  std::ranges::fill(m_iIsBallInPocket, 0);
  m_iInPocketBallCount = 0;
}

void MatchTable::SetOneShootFirstHiting(int id) {
  m_iOneShootFirstHitIndex = id;
  // Judged once and stored, so later changes to the table leave the verdict alone.
  m_bFirstHitLegal = IsNowPlayerCanFirstHitBall(id);
}

void MatchTable::OneGameReset(bool resetTable) {
  if (!resetTable) m_iNowShootPlayer = kNoSeat;
  m_iBallPotComboNum = 0;
  ClearAllPocketBalls();
  m_msgResult_orgMsg.clear();
}

}  // namespace games::match

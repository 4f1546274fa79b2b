// Eight-ball's model: balls 1 to 7 are the small numbers, 9 to 15 the big ones, and the 8 wins.
#pragma once

#include "games/eightball/private_room/fd_table_detail.h"
#include "games/eightball/records.h"
#include "games/match/flow/match_table.h"

namespace games::eightball {

using EB_PlayerNode = match::MatchPlayer;
using EB_GlobalParams = AG_GlobalParams;

class EB_TableItem : public match::MatchTable {
 public:
  static constexpr int kWinBall = 8;

  EB_TableItem() : MatchTable(kBallCount, kSeatBase) {}
  static EB_TableItem& Instance() { return Active<EB_TableItem>(); }

  static bool IsSamllNumBall(int id) { return id >= 1 && id < kWinBall; }
  static bool IsBigNumBall(int id) { return id > kWinBall && id < kBallCount; }
  static bool IsWinBall(int id) { return id == kWinBall; }

  /// The groups have been assigned.
  bool IsDiffBall() const { return m_iPlayerIndexOfSmallNumBalls >= 0; }
  bool IsPlayerHitSmall(int seat) const { return seat == m_iPlayerIndexOfSmallNumBalls; }
  bool IsHaveSmallNumBalls() const { return !BallsLeft(true).empty(); }
  bool IsHaveBigNumBalls() const { return !BallsLeft(false).empty(); }
  /// Those of one group that are on the table, in order.
  std::vector<int> BallsLeft(bool small) const;
  /// What the shooter may hit first, in order.
  std::vector<int> BallsOn() const;

  bool IsOneShootFirstHitingSmallBall() const { return IsSamllNumBall(m_iOneShootFirstHitIndex); }
  bool IsOneShootFirstHitingBigBall() const { return IsBigNumBall(m_iOneShootFirstHitIndex); }
  bool IsOneShootFirstHitingWinBall() const { return IsWinBall(m_iOneShootFirstHitIndex); }
  /// As of the last CheckCan8IntoPocket, which comes with each shot.
  bool Is8CanIntoPocket() const { return m_bCan8IntoPocket; }
  void CheckCan8IntoPocket() { m_bCan8IntoPocket = IsNowPlayerCanFirstHitBall(kWinBall); }

  /// Throws Error outside a private room.
  const EbFdTableDetail& Room() const {
    return FdTableDetail ? *FdTableDetail : throw Error("this is no private room");
  }

  bool IsNowPlayerCanFirstHitBall(int id) const override;
  int GetNowPlayerFirstAimBall() const override;
  void OneGameReset(bool resetTable = false) override;
  void SyncGameInfoResData(ByteView message) override;
  void CheckGameInfoResData(ByteView message) const override;
  Result ReadResultOf(ByteView message) const override { return ReadResultAs<EB_GameResultServerDef>(message); }
  std::shared_ptr<AG_PlayerNode> CreatePlayerNode() override { return std::make_shared<EB_PlayerNode>(); }

  int m_iPlayerIndexOfSmallNumBalls = kNoSeat;
  bool m_bLastShootBreak = false;
  int m_iSmallBallPotNumAfterBreak = 0;
  int m_iBigBallPotNumAfterBreak = 0;
  bool m_bCan8IntoPocket = false;
  EB_GameStartServerDef m_msgGameStart;           ///< Of this game.
  EB_GameAgainLoginExtraDef m_msgGameAgainExtra;  ///< The last table that a return to the game restored.
  std::optional<EbFdTableDetail> FdTableDetail;   ///< In a private room.
};

}  // namespace games::eightball

// What the client knows of a match. The server is the referee; this drives the aim guide, the tips and the displays.
#pragma once

#include "framework/models/gd_util.h"
#include "framework/protocol/table_records.h"
#include "framework/table/ag_player_node.h"
#include "framework/table/ag_table_item.h"
#include "games/match/flow/records.h"
#include "games/shared/back_lobby_data.h"

namespace games::match {

class MatchPlayer : public AG_PlayerNode, public shared::I_BLD_BackLobby {
 public:
  void SetPlayerInfo(ByteView message) override;
  shared::BLD_BackLobbyData* GetBackLobbyData() override { return &m_dataBackLobby; }

  int TimeOutCount = 0;  ///< In this game.
  shared::BLD_BackLobbyData m_dataBackLobby;
};

/// Seats here are the server's, from 0.
class MatchTable : public AG_TableItem {
 public:
  /// The active scene's. Throws Error when that is no match.
  static MatchTable& Instance() { return Active<MatchTable>(); }
  /// Null then.
  static MatchTable* Find();

  int BallCount() const { return static_cast<int>(m_iIsBallInPocket.size()); }
  /// Between the seat fields of this game's records and the server's seats.
  int SeatFromWire(int wireSeat) const { return wireSeat - m_seatBase; }
  int8_t SeatToWire(int seat) const { return static_cast<int8_t>(seat + m_seatBase); }

  bool IsSelfNowShootPlayer() const { return MyServerTablePos == m_iNowShootPlayer; }
  /// Any ball but the cue ball.
  bool IsHitedBall(int id) const { return id > 0 && id < BallCount(); }
  bool IsBallOnTable(int id) const { return IsHitedBall(id) && m_iIsBallInPocket[id] == 0; }
  int InPocketBallNum() const { return m_iInPocketBallCount; }
  /// False, and no change, unless it was on the table.
  bool SetBallIntoPocket(int id);
  void ClearAllPocketBalls();

  virtual bool IsNowPlayerCanFirstHitBall(int id) const = 0;
  /// At which the cue first points; 0 for none.
  virtual int GetNowPlayerFirstAimBall() const = 0;
  void SetOneShootFirstHiting(int id);
  bool IsOneShootFirstHitingLegal() const { return m_bFirstHitLegal; }

  /// `resetTable` is for a re-rack within a game, and keeps who shoots and who has which balls.
  virtual void OneGameReset(bool resetTable = false);
  void SyncGameInfoResData(ByteView) override { m_iMaxTimeOutCount = MaxTimeoutCount; }

  /// The part of a result that both games have, and its tips if it has any.
  struct Result {
    GameResultServerDef record;
    std::optional<GameResultExTipDef> tips;
  };
  /// Reads m_msgResult_orgMsg. Throws FormatError when there is none.
  Result ReadResult() const { return ReadResultOf(m_msgResult_orgMsg); }
  /// Reads a whole result message. Throws FormatError when it is not whole.
  virtual Result ReadResultOf(ByteView message) const = 0;

  int m_iNowShootPlayer = kNoSeat;
  int m_iNowPlayerState = 0;           ///< As the last snapshot had it.
  std::vector<int> m_iIsBallInPocket;  ///< By ball: 0 on the table, else its place in the order they went down.
  int m_iInPocketBallCount = 0;
  bool m_bFirstRealShoot = false;  ///< In eight-ball: the coming shot is neither the break nor from behind the line.
  int m_iBallPotComboNum = 0;      ///< The current run of pots.
  int m_iOneShootFirstHitIndex = 0;
  bool m_bFirstHitLegal = false;
  int m_iMaxTimeOutCount = 0;
  int m_iTotalShootCount = 0;
  std::vector<int> m_startBallIndexArray;  ///< This game's rack.

  Bytes m_msgResult_orgMsg;                              ///< The whole result message.
  std::optional<PlayerUpdateLvdDef> m_msgPlayerLevelUp;  ///< One that came while the result showed.
  HitResultInfoDef m_msgHitResultInfoBase;               ///< Of the last shot sent or received.

 protected:
  MatchTable(int ballCount, int seatBase)
      : AG_TableItem(kSeatCount), m_iIsBallInPocket(ballCount), m_seatBase(seatBase) {}

  template <class Table>
  static Table& Active() {
    return *Ref<Table>(dynamic_cast<Table*>(Find()));
  }

  template <class Record>
  static Result ReadResultAs(ByteView message) {
    ByteReader reader(message);
    Result result{XConvert::ToObject<Record>(reader)};
    if (result.record.cIfHaveTips == 1) result.tips = XConvert::ToObject<GameResultExTipDef>(reader);
    return result;
  }

 private:
  const int m_seatBase;
};

}  // namespace games::match

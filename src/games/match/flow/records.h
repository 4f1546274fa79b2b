// The game messages that eight-ball and snooker have in common. Where the two lay a record out differently, the struct
// here holds the fields that both have, and each game's own adds the rest and the layout.
// Seats are the server's, plus the game's seat base: 1 in eight-ball, 0 in snooker.
#pragma once

#include "games/prelude.h"
#include "net/records/msg_head.h"
#include "physics/shot/shot_stream.h"

namespace games::match {

inline constexpr int kSeatCount = 2;
template <class T>
using PerSeat = std::array<T, kSeatCount>;
using Float2 = std::array<float, 2>;

struct MatchMessage {
  static constexpr int kGameStart = 40976;
  static constexpr int kHitServer = 40977;
  static constexpr int kMoveStick = 40978;
  static constexpr int kMoveWhiteBall = 40979;
  static constexpr int kHitReq = 40980;
  static constexpr int kHitResult = 40981;
  static constexpr int kTimeOut = 40982;
  static constexpr int kGameResult = 40992;
};

/// Values of cWhiteBallState. Any other is an ordinary turn.
struct WhiteBallState {
  static constexpr int kBreak = 1;
  static constexpr int kInHandRestricted = 2;  ///< Behind the head string, or in the D.
  static constexpr int kInHandAnywhere = 3;
  static constexpr int kBlackRespotted = 4;  ///< Snooker only.
};

/// Values of cIfLeaveTable: what "continue" leads to. Any other leaves the game.
struct AfterGame {
  static constexpr int kStay = 0;
  static constexpr int kAnotherTable = 1;
  static constexpr int kTooFewCoins = 2;
  static constexpr int kTooManyCoins = 3;
};

/// The cMoveState of a ball that has been put down; a watcher ignores every other.
inline constexpr int kBallPutDown = 2;

struct GameStartServerDef : MsgHeadDef {
  std::vector<int8_t> cBallIndex;  ///< The ball in each slot of the rack.
  PerSeat<int64_t> liPlayerMoney{};
};

/// Announces a turn.
struct HitServerDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  int8_t cHitState = 0;  ///< 1 picks other tips.
  int8_t cWhiteBallState = 0;
  int8_t cComboNum = 0;
  int8_t cIfAfterAgainLogin = 0;
  int8_t cBallPotComboCount = 0;
  int8_t cLastShootBreakInfo = 0;
  int8_t cShowSendTime = 0;  ///< Seconds on the clock, when above 0.
};

struct MoveStickInfoDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  std::array<int8_t, 3> cBuffAlign{};
  Float2 f2StickDir{};  ///< x and z from the cue to the cue ball, at any length.

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, cBuffAlign, f2StickDir);
  }
};

struct MoveWhiteBallInfoDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  int8_t cMoveState = 0;
  std::array<int8_t, 2> cBuffAlign{};
  float fExTime = 0;
  Float2 f2WhiteBallPos{};

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, cMoveState, cBuffAlign, fExTime, f2WhiteBallPos);
  }
};

struct HitReqDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  int8_t cIfAfterAgainLogin = 0;
  uint8_t ucLeftSendTime = 0;
  int8_t cBuffAlign = 0;
  Float2 f2StickDir{};
  Float2 f2BallSideInfo{};  ///< Spin: a fraction of the radius, and degrees.
  float fPowerPercent = 0;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, cIfAfterAgainLogin, ucLeftSendTime, cBuffAlign, f2StickDir, f2BallSideInfo, fPowerPercent);
  }
};

/// The head of a shot. At ucInfoHeadLen follow each ball's final pose and then the compressed keyframes.
struct HitResultInfoDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  uint8_t ucInfoVersion = 0;
  uint8_t ucInfoHeadLen = 0;
  int8_t cFirstHitIndex = 0;
  uint32_t uiIntoPocketInfo = 0;  ///< Bit n: ball n went down in this shot.
  uint32_t uiHitBoardState = 0;   ///< Bit n: ball n touched a cushion after the first contact.
  uint32_t uiTotalMsgLen = 0;
  uint8_t ucMemSize = 0;  ///< Tenths of a gigabyte.
  uint8_t ucQualityLevel = 0;
  uint8_t ucCalculateTime = 0;  ///< 30 ms each.
  uint8_t ucPureCalculateTime = 0;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, ucInfoVersion, ucInfoHeadLen, cFirstHitIndex, uiIntoPocketInfo, uiHitBoardState, uiTotalMsgLen,
       ucMemSize, ucQualityLevel, ucCalculateTime, ucPureCalculateTime);
  }
};

/// The turn clock has started, or has run out. Both players report both.
struct HitTimeDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  int8_t cNowPlayerTableNumExtra = 0;
  uint8_t ucNowTotalShootCount = 0;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, cNowPlayerTableNumExtra, ucNowTotalShootCount);
  }
};

struct GameResultServerDef : MsgHeadDef {
  int8_t cIfLeaveTable = 0;
  PerSeat<int8_t> cMaxBallPotComboNum{};
  int8_t cWinPos = 0;  ///< Below the seat base when nobody won.
  PerSeat<int64_t> liShowMoneyResult{};
  PerSeat<int64_t> liMoneyResult{};
  PerSeat<int64_t> liNewMoney{};
  int8_t cEndWithFoul = 0;
  int8_t cLossType = 0;
  int8_t cIfHaveTips = 0;  ///< 1 when a GameResultExTipDef follows.
};

struct GameResultExTipDef {
  std::string szTipBeforGameResult;
  std::string szTipOnGameResult;

  void Fields(auto& io) { io(Fixed<128>(szTipBeforGameResult), Fixed<128>(szTipOnGameResult)); }
};

/// The table as it stands, for a player who comes back. Once a shot has been played, each ball's pose follows.
struct GameAgainLoginExtraDef : MsgHeadDef {
  int8_t cNowShootPlayer = 0;
  int8_t cPlayerState = 0;
  std::vector<int8_t> cBallIndex;
  int8_t cIfWhiteBallFreeMove = 0;  ///< 1: the cue ball is in hand at f2WhiteBallPos.
  int8_t cIfFristRealShoot = 0;
  Float2 f2WhiteBallPos{};
  int32_t iTotalShootCount = 0;
  Float2 f2StickDir{};
  Float2 f2BallSideInfo{};
  float fPowerPercent = 0;
};

/// The poses and keyframes of a whole shot message whose head has been read. Throws FormatError for impossible lengths.
physics::ShotStream ReadShotStream(ByteView message, const HitResultInfoDef& head, int ballCount);

}  // namespace games::match

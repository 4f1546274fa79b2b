// Eight-ball's messages and event names. Seats count from 1, and 0 is nobody.
#pragma once

#include "games/match/flow/events.h"
#include "games/match/flow/records.h"

namespace games::eightball {

// The cue ball and 15 object balls. The messages that carry cBallIndex have kBallCount - 1
// entries, as the cue ball is not among them.
inline constexpr int kBallCount = 16;
inline constexpr int kSeatBase = 1;

// Names taken from MatchMessage share their numbers with the other match code; the literal ones
// are set here and must not collide with those.
struct EB_FactoryMessage {
  static constexpr int EB_GAME_START_SERVER_MSG = match::MatchMessage::kGameStart;
  static constexpr int EB_HIT_SERVER_MSG = match::MatchMessage::kHitServer;
  static constexpr int EB_MOVE_STICK_INFO_MSG = match::MatchMessage::kMoveStick;
  static constexpr int EB_MOVE_WHITE_BALL_INFO_MSG = match::MatchMessage::kMoveWhiteBall;
  static constexpr int EB_HIT_REQ_MSG = match::MatchMessage::kHitReq;
  static constexpr int EB_HIT_RESULT_INFO_MSG = match::MatchMessage::kHitResult;
  static constexpr int EB_HIT_TIME_OUT_MSG = match::MatchMessage::kTimeOut;
  static constexpr int EB_HIT_TIME_BEGIN_MSG = 40983;
  static constexpr int EB_GAME_RESULT_SERVER_MSG = match::MatchMessage::kGameResult;
  static constexpr int EarlyDisbandReqMsgType = 40993;  ///< A bare header.
  static constexpr int EarlyDisbandResMsgType = 40994;
  static constexpr int FDTableHistoryResultNoticeMsgType = 40995;
};

struct EB_GameDefine : match::GameDefine {
  static constexpr const char* CLICK_DISBAND = "onClick_disband";
  enum EB_BEHAVIOR_10 { EB_BHV_GUIDE = 1001 };
};

using EB_MoveStickInfoDef = match::MoveStickInfoDef;
using EB_MoveWhiteBallInfoDef = match::MoveWhiteBallInfoDef;
using EB_HitReqDef = match::HitReqDef;
using EB_HitTimeOutDef = match::HitTimeDef;
using EB_HitTimeBeginDef = match::HitTimeDef;
using EB_GameResultExTipDef = match::GameResultExTipDef;

struct EB_GameStartServerDef : match::GameStartServerDef {
  // Gives the list its 15 entries up front, to match the fixed size in Fields.
  EB_GameStartServerDef() { cBallIndex.resize(kBallCount - 1); }

  // The two paddings hold the places between the balls and the money; without them liPlayerMoney
  // would be read from the wrong position.
  int8_t Padding1 = 0;
  int32_t Padding2 = 0;

  void Fields(auto& io) {
    // Goes straight to the header and skips the direct base's Fields, because the inherited
    // members are listed here in eight-ball's own order.
    MsgHeadDef::Fields(io);
    io(Fixed<kBallCount - 1>(cBallIndex), Padding1, Padding2, liPlayerMoney);
  }
};

// A break that potted two low balls and one high ball gives cLastShootBreakInfo 64 + 8 + 2 = 74.
// Three bits for each group reach 7, which is as many balls as a group has.
struct EB_HitServerDef : match::HitServerDef {
  /// In cLastShootBreakInfo. Then bits 0 to 2 count the low balls that the break potted, and 3 to 5 the high ones.
  static constexpr int kLastShotWasBreak = 1 << 6;

  // When it names a seat, the other seat has balls 9 to 15.
  int8_t cPlayerOfSmallNumBall = 0;  ///< Who has balls 1 to 7; 0 while the table is open.
  int8_t cResetBalls = 0;            ///< 1: rack again first.

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    // Eight-ball's two members sit among the inherited ones, so the whole order is spelled out and
    // the base's Fields cannot be reused.
    io(cTableNumExtra, cHitState, cWhiteBallState, cComboNum, cPlayerOfSmallNumBall, cIfAfterAgainLogin,
       cBallPotComboCount, cLastShootBreakInfo, cShowSendTime, cResetBalls);
  }
};

// Unlike EB_HitServerDef, this keeps the shared layout whole and appends one count.
struct EB_HitResultInfoDef : match::HitResultInfoDef {
  int32_t HitBoardCount = 0;  ///< How many object balls touched a cushion.

  void Fields(auto& io) {
    HitResultInfoDef::Fields(io);
    io(HitBoardCount);
  }
};

// Adds no data of its own; it exists to fix the order in which the inherited members travel.
struct EB_GameResultServerDef : match::GameResultServerDef {
  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cIfLeaveTable, cMaxBallPotComboNum, cWinPos, liShowMoneyResult, liMoneyResult, liNewMoney, cEndWithFoul,
       cLossType, cIfHaveTips);
  }
};

// A snapshot for returning to a running game: whose shot it is, the groups, the balls, and the cue
// ball's and cue's state.
struct EB_GameAgainLoginExtraDef : match::GameAgainLoginExtraDef {
  EB_GameAgainLoginExtraDef() { cBallIndex.resize(kBallCount - 1); }

  int8_t cPlayerOfSmallNumBall = 0;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cNowShootPlayer, cPlayerState, cPlayerOfSmallNumBall, Fixed<kBallCount - 1>(cBallIndex), cIfWhiteBallFreeMove,
       cIfFristRealShoot, f2WhiteBallPos, iTotalShootCount, f2StickDir, f2BallSideInfo, fPowerPercent);
  }
};

}  // namespace games::eightball

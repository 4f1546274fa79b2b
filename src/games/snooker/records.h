// Snooker's messages and event names. Seats count from 0, and a negative one is nobody.
#pragma once

#include "games/match/flow/events.h"
#include "games/match/flow/records.h"

namespace games::snooker {

// The cue ball and 16 object balls; with six colours, that leaves ten reds. The records size their
// ball lists from this, so changing it changes the message layout.
inline constexpr int kBallCount = 17;
inline constexpr int kColorCount = 6;
inline constexpr int kSeatBase = 0;

struct SNK_FactoryMessage {
  // Types taken from MatchMessage share their numbers with the other match code, so MatchFlow can
  // handle them; those with a literal number are snooker's own.
  static constexpr int SNK_GAME_START_SERVER_MSG = match::MatchMessage::kGameStart;
  static constexpr int SNK_HIT_SERVER_MSG = match::MatchMessage::kHitServer;
  static constexpr int SNK_MOVE_STICK_INFO_MSG = match::MatchMessage::kMoveStick;
  static constexpr int SNK_MOVE_WHITE_BALL_INFO_MSG = match::MatchMessage::kMoveWhiteBall;
  static constexpr int SNK_HIT_REQ_MSG = match::MatchMessage::kHitReq;
  static constexpr int SNK_HIT_RESULT_INFO_MSG = match::MatchMessage::kHitResult;
  static constexpr int SNK_HIT_TIME_OUT_MSG = match::MatchMessage::kTimeOut;
  static constexpr int SNK_GAME_SCORE_INFO_MSG = 40983;
  static constexpr int SNK_PLAYER_SURRENDER_MSG = 40984;
  static constexpr int SNK_PLAYER_SURRENDER_SERVER = 40985;
  static constexpr int SNK_GAME_RESULT_SERVER_MSG = match::MatchMessage::kGameResult;
  static constexpr int SNK_GAME_DRAW_SERVER_MSG = 40993;  ///< A bare header: the black is re-spotted.
  static constexpr int SNK_MOVE_COLOR_BALL_INFO_MSG = 40994;
  static constexpr int SNK_SYNC_ALL_BALLS_POSITION = 40995;
  static constexpr int EB_HIT_TIME_BEGIN_MSG = 40996;
};

struct SNK_GameDefine : match::GameDefine {
  static constexpr const char* CLICK_SURRENDER = "onClick_surrender";
  static constexpr const char* TEST_MOVE_COLOR_BALL = "test_move_color_ball";  ///< A ball's Ref<SceneObject>.
  enum SNK_BEHAVIOR_10 { SNK_BHV_GUIDE = 1001 };
};

using SNK_MoveStickInfoDef = match::MoveStickInfoDef;
using SNK_MoveWhiteBallInfoDef = match::MoveWhiteBallInfoDef;
using SNK_HitReqDef = match::HitReqDef;
using SNK_HitResultInfoDef = match::HitResultInfoDef;

/// One keyframe as a record of its own, in the shot stream's units, without a volume.
struct SNK_HRI_InfoDetailDef {
  uint16_t ui16Time = 0;
  uint8_t ucState = 0;
  physics::SNK_ObjectInfo ballInfo;

  void Fields(auto& io) { io(ui16Time, ucState, ballInfo); }
};
using SNK_GameResultExTipDef = match::GameResultExTipDef;

struct SNK_GameStartServerDef : match::GameStartServerDef {
  // Gives the base record's list its 16 entries, the length that Fixed<kBallCount - 1> uses in
  // Fields.
  SNK_GameStartServerDef() { cBallIndex.resize(kBallCount - 1); }

  match::PerSeat<int8_t> cPlayerHighestScore{};  ///< Each player's record break.
  std::array<int8_t, 2> cBuffAlign{};

  void Fields(auto& io) {
    // Calls the header's Fields and not the base record's, because snooker puts its own fields in
    // between. The order of the io arguments is the order in the message, whatever the order of
    // declaration.
    MsgHeadDef::Fields(io);
    io(Fixed<kBallCount - 1>(cBallIndex), cPlayerHighestScore, cBuffAlign, liPlayerMoney);
  }
};

struct SNK_HitServerDef : match::HitServerDef {
  int8_t cPlayerNextBallIndex = 0;  ///< The ball on: 0 a red, 1 any colour, 2 to 7 the colour of that value.
  // Only the value 1 allows a concession; HandleHitServer treats any other as a refusal.
  int8_t cCanSurrend = 0;
  std::array<int8_t, 2> cBuffAlign{};

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, cHitState, cWhiteBallState, cComboNum, cPlayerNextBallIndex, cIfAfterAgainLogin,
       cBallPotComboCount, cLastShootBreakInfo, cShowSendTime, cCanSurrend, cBuffAlign);
  }
};

// Keeps the base layout whole and adds one padding byte at the end.
struct SNK_HitTimeOutDef : match::HitTimeDef {
  uint8_t cBuffAlign = 0;

  void Fields(auto& io) {
    HitTimeDef::Fields(io);
    io(cBuffAlign);
  }
};
using SNK_HitTimeBeginDef = SNK_HitTimeOutDef;

struct SNK_ScoreInfoDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  int8_t cPlayerScore = 0;
  // A signed byte holds up to 127. Ten reds, each followed by a black, and then the six colours
  // make 10 * 8 + 27 = 107.
  int8_t iTurnScore = 0;  ///< The break so far.
  std::array<int8_t, 3> cBuffAlign{};

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, cPlayerScore, iTurnScore, cBuffAlign);
  }
};

// The request and the server's message share this layout, a header and a seat.
struct SNK_PlayerSurrenderDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra);
  }
};
using SNK_PlayerSurrenderServerDef = SNK_PlayerSurrenderDef;

/// cLossType is 1 for a foul on the last black, 3 for a concession and 4 for time-outs.
struct SNK_GameResultServerDef : match::GameResultServerDef {
  // Indexed by the server's seat, as are the highest breaks; OnGameResult copies both into the
  // players. These are 32-bit, unlike the single bytes in SNK_ScoreInfoDef.
  match::PerSeat<int32_t> iGameScore{};
  match::PerSeat<int32_t> cHighestComboScore{};
  int8_t cBuffAlign = 0;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cIfLeaveTable, cMaxBallPotComboNum, cWinPos, iGameScore, cHighestComboScore, liShowMoneyResult, liMoneyResult,
       liNewMoney, cEndWithFoul, cLossType, cIfHaveTips, cBuffAlign);
  }
};

// HandleMoveColorBallInfo acts on this only when cMoveState is kBallPutDown and iBallID is a
// colour.
struct SNK_MoveColorBallInfoDef : MsgHeadDef {
  int8_t cTableNumExtra = 0;
  int8_t cMoveState = 0;
  // With the two bytes before it, this fills four bytes ahead of the float.
  std::array<int8_t, 2> cBuffAlign{};
  float fExTime = 0;
  int32_t iBallID = 0;
  // The two numbers are x and z on the table; the receiver supplies the height itself.
  match::Float2 f2ColorBallPos{};

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(cTableNumExtra, cMoveState, cBuffAlign, fExTime, iBallID, f2ColorBallPos);
  }
};

struct SNK_SyncAllBallsPosition : MsgHeadDef {
  // One entry for each ball, the cue ball included, so 17 in all.
  std::array<physics::SNK_ObjectInfo, kBallCount> allBallInfo{};

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(allBallInfo);
  }
};

// The state of a frame for a player who reconnects. When iTotalShootCount is above 0, the ball
// poses follow this record in the same message, so Fields must consume exactly the record's length
// or the poses would be misread.
struct SNK_GameAgainLoginExtraDef : match::GameAgainLoginExtraDef {
  SNK_GameAgainLoginExtraDef() { cBallIndex.resize(kBallCount - 1); }

  match::PerSeat<int8_t> cPlayerScore{};
  match::PerSeat<int8_t> cPlayerHighestScore{};
  std::array<int8_t, 2> cBufferAlign{};
  // Ordered by value from yellow to black. HandleAgainLogin adds the flagged ones to the shot's
  // pots, so two flags at once bring both colours back.
  std::array<int8_t, kColorCount> cColorBallResetState{};  ///< 1 for a colour that is down and has to come back.

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    // cPlayerScore and cPlayerHighestScore stand apart in the message although they are declared
    // together; this order, not the declaration, is what both ends must share.
    io(cNowShootPlayer, cPlayerState, cPlayerScore, Fixed<kBallCount - 1>(cBallIndex), cIfWhiteBallFreeMove,
       cIfFristRealShoot, cPlayerHighestScore, cBufferAlign, cColorBallResetState, f2WhiteBallPos, iTotalShootCount,
       f2StickDir, f2BallSideInfo, fPowerPercent);
  }
};

}  // namespace games::snooker

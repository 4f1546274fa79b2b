// The messages and the names that every slot game shares.
#pragma once

#include "framework/protocol/session_records.h"
#include "platform/prelude.h"

namespace platform::slot {

inline constexpr int BET_SCOPES_COUNT = 30;
/// One number for each bet step.
using BetSteps = std::array<int32_t, BET_SCOPES_COUNT>;

struct S_FactoryMessage {
  static constexpr int GAME_PLAYER_INFO_MSG = 57345;  ///< To the table games, this id is the service-reload notice.
  static constexpr int GAME_JP_INFO_MSG = 57346;
  static constexpr int GAME_EXTRAINFO_MSG = 57360;
  static constexpr int GAME_PLAYER_CHARGE_MSG = 57367;
  static constexpr int GAME_REFRESH_USERINFO = 57368;
};

/// The inside messages and the states of a slot machine.
struct S_GameDefine {
  static constexpr std::string_view SPIN = "spin";
  static constexpr std::string_view AUTOSPIN = "autoSpin";
  static constexpr std::string_view ROLLREBOUND = "rollReBound";
  static constexpr std::string_view ALLROLLSTOP = "allRollStop";
  static constexpr std::string_view CHANGEBET = "changeBet";
  static constexpr std::string_view CHECKNEXTDOTHING = "checkNextDothing";

  enum class S_GameStatus { Idle, Starting, Running, Stopping, FastStopping };
  enum class S_RollerState { NORMAL, BACKPULL, ROLLING, STOPPING, OUTBOUND, REBOUND, STOPPED };
};

struct ClientPlayerInfoDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iUserID = 0;
  std::string szUserName;
  std::string szNickName;
  std::string szShowUrl;
  std::string szIP;
  int64_t iMoney = 0;
  int64_t iYBNum = 0;
  float fExpTime = 0;
  int32_t iShowID = 0;
  int8_t cSexType = 0;
  int32_t iBuffA0 = 0, iBuffA1 = 0, iBuffA2 = 0;
  int32_t iBuffB0 = 0, iBuffB1 = 0, iBuffB2 = 0;

  void Fields(auto& io) {
    io(msgHeadInfo, iUserID, net::Fixed<32>(szUserName), net::Fixed<32>(szNickName), net::Fixed<200>(szShowUrl),
       net::Fixed<20>(szIP), iMoney, iYBNum, fExpTime, iShowID, cSexType, iBuffA0, iBuffA1, iBuffA2, iBuffB0, iBuffB1,
       iBuffB2);
  }
};

struct JPInfoNoticeDef {
  net::MsgHeadDef msgHeadInfo;
  int64_t iBonusGrandValue = 0;

  void Fields(auto& io) { io(msgHeadInfo, iBonusGrandValue); }
};

/// The levels that unlock each bet step.
struct GameExtraInfoDef {
  net::MsgHeadDef msgHeadInfo;
  BetSteps iBetUnLockLevel{};
  BetSteps iBetUnLockVip{};

  void Fields(auto& io) { io(msgHeadInfo, iBetUnLockLevel, iBetUnLockVip); }
};

struct ClientPlayerChargeReqDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iBuff = 0;

  void Fields(auto& io) { io(msgHeadInfo, iBuff); }
};

struct RefreshUserInfoReqDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iType = 0;

  void Fields(auto& io) { io(msgHeadInfo, iType); }
};

struct RefreshUserInfoResDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iType = 0;
  int32_t iUserID = 0;
  int64_t iMoney = 0;
  int64_t iYBNum = 0;

  void Fields(auto& io) { io(msgHeadInfo, iType, iUserID, iMoney, iYBNum); }
};

/// The bets and free rounds, which lie somewhere within each game's own information message.
struct BaseInfoBase {
  std::array<int32_t, 3> iBigWinGrade{};
  int32_t iGameType = 0;
  int32_t iUnitBet = 0;
  int32_t iBetNum = 0;  ///< For each reel.
  int32_t iLineNum = 0;
  int32_t iFreeTotalRound = 0;
  int64_t iFreeTotalWin = 0;
  int32_t iFreeTimes = 0;
  std::array<int32_t, 5> iAutoSpinTimes{};
  BetSteps iBetPerReel{};
  BetSteps iBetScopes{};  ///< Unit bets.
  int32_t iMaxBetIndex = 0;
  int32_t iMinBetIndex = 0;

  void Fields(auto& io) {
    io(iBigWinGrade, iGameType, iUnitBet, iBetNum, iLineNum, iFreeTotalRound, iFreeTotalWin, iFreeTimes, iAutoSpinTimes,
       iBetPerReel, iBetScopes, iMaxBetIndex, iMinBetIndex);
  }
};

}  // namespace platform::slot

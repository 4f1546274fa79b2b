// What a slot scene knows of its machine, its player and the running activity.
#pragma once

#include "framework/models/gd_util.h"
#include "platform/slot/records.h"

namespace platform::slot {

struct S_TableItem : framework::FactoryTableItem {
  std::array<int32_t, 3> iBigWinGrade{};
  std::array<int32_t, 5> iAutoSpinTimes{};
  BetSteps iBetPerReel{};
  BetSteps iBetScopes{};
  BetSteps iBetUnLockLevel{};
  BetSteps iBetUnLockVip{};

  static void Describe(Type<S_TableItem>& type);
};

struct S_PlayerNode : framework::FactoryPlayerNode {
  /// The numbers are the server's, so these wrap rather than overflow.
  int32_t GetBetMultiple() const { return static_cast<int32_t>(int64_t{iUnitBet} * iBetNum); }
  int64_t GetTotalBet() const { return GetTotalBet(iUnitBet, iBetNum); }
  int64_t GetTotalBet(int32_t unitBet, int32_t betNum) const {
    return static_cast<int64_t>(static_cast<uint64_t>(int64_t{unitBet} * betNum) * iLineNum);
  }

  int32_t iGameType = 0;
  int32_t iUnitBet = 0;
  int32_t iBetNum = 0;
  int32_t iLineNum = 0;
  int32_t iFreeTotalRound = 0;
  int64_t iFreeTotalWin = 0;
  int32_t iFreeTimes = 0;
  int32_t iMaxBetIndex = 0;
  int32_t iMinBetIndex = 0;
  int32_t iBetIndex = 0;
  int32_t iAutoSpinTimes = 0;  ///< The count chosen.
  int32_t iBetUnLockIndex = -1;
  S_GameDefine::S_GameStatus pGameStatus = S_GameDefine::S_GameStatus::Idle;

  static void Describe(Type<S_PlayerNode>& type);
};

struct S_GlobalParams : framework::FactoryGlobalParams {
  bool bActOpen = false;
  int32_t iActivityNum = 0;
  int32_t iState = 0;
  int32_t iShowType = 0;
  std::string szClientIcoName;
  std::string szGameClientShowUrl;
  std::string szGameClientTips;
  std::string szGameClientTile;

  static void Describe(Type<S_GlobalParams>& type);
};

}  // namespace platform::slot

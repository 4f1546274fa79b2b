// A private room's code, owner and rules.
#pragma once

#include "games/eightball/private_room/records.h"

namespace games::eightball {

enum class FdGameMode { Normal = 1, Custom };
enum class FdCostMode { Free, AA, Owner, Loser };

struct DiamondCost {
  int Unit = 0;
  FdCostMode Mode = FdCostMode::Free;
};

struct EbFdTableDetail {
  /// The rule text is at least six whole numbers between commas; otherwise this throws FormatError.
  explicit EbFdTableDetail(const EbFdGameInfoRes& info);

  bool FreeFlag() const { return Cost.Mode == FdCostMode::Free; }
  bool IsOwner() const;

  std::string OriginalRoomRule;
  int64_t EndTime = 0;  ///< Seconds since 1970; 0 until the first game starts.
  int TableCode = 0;
  int FdGameNum = 0;
  FdGameMode Mode = FdGameMode::Normal;
  int BasePoint = 0;
  int64_t DurationOfSecond = 0;
  DiamondCost Cost;
  bool IpSwitch = false;
  bool GpsSwitch = false;
  int OwnerUserId = 0;
};

}  // namespace games::eightball

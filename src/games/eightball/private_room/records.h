// The messages of private rooms.
#pragma once

#include "framework/protocol/table_records.h"
#include "games/eightball/records.h"

namespace games::eightball {

// The shared reply comes first on the wire, then these members in the order that Fields lists
// them; moving one shifts all that follow.
struct EbFdGameInfoRes : GameInfoResDef {
  int32_t OwnerUserId = 0;
  int32_t TableCode = 0;
  int32_t CostUnit = 0;
  int32_t FdGameNum = 0;
  // Holds a place on the wire, so it must stay in Fields although EbFdTableDetail does not use it.
  int32_t Padding2 = 0;
  int64_t EndTime = 0;
  std::string RoomRule;

  void Fields(auto& io) {
    GameInfoResDef::Fields(io);
    io(OwnerUserId, TableCode, CostUnit, FdGameNum, Padding2, EndTime, Fixed<128>(RoomRule));
  }
};

struct EbFdGameStartNotice : EB_GameStartServerDef {
  int64_t EndTime = 0;  ///< When the room closes.

  void Fields(auto& io) {
    EB_GameStartServerDef::Fields(io);
    io(EndTime);
  }
};

struct EbEarlyDisbandRes : MsgHeadDef {
  // Values of Status
  static constexpr int32_t kDisbanded = 200;
  static constexpr int32_t kAfterThisGame = 201;
  static constexpr int32_t kNotTheOwner = 400;
  static constexpr int32_t kAskedAlready = 402;  ///< To the player it means the same as kAfterThisGame.

  int32_t Status = 0;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(Status);
  }
};

// An element of the notice's list, so it has no message header of its own.
struct EbHistoryUser {
  int32_t UserId = 0;
  // Above 0 counts as a win when the final page is chosen.
  int32_t Money = 0;
  int32_t PlayCount = 0;
  std::string Nickname;

  void Fields(auto& io) { io(UserId, Money, PlayCount, Fixed<32>(Nickname)); }
};

struct EbHistoryResultNotice : MsgHeadDef {
  int32_t TotalGameHands = 0;
  // In seconds; 0 means no start time, and the page then leaves the range and duration empty.
  int64_t StartTimestamp = 0;
  int64_t EndTimestamp = 0;
  std::vector<EbHistoryUser> HistoryUsers;

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(TotalGameHands, StartTimestamp, EndTimestamp, HistoryUsers);
  }
};

}  // namespace games::eightball

// One user's ten latest and ten largest wins, kept in a file.
#pragma once

#include "engine/io/files.h"
#include "platform/prelude.h"

namespace platform::slot {

struct LocalHistoryBigWinDef {
  static constexpr int kNewest = 0, kTop = 1;

  int32_t iGameID = 0;
  int32_t iGameTime = 0;  ///< By Tools::GetTimeStamp.
  int32_t iHistoryType = kNewest;
  int32_t iWinType = 0;
  int64_t iWinMoney = 0;

  void Fields(auto& io) { io(iGameID, iGameTime, iHistoryType, iWinType, iWinMoney); }
  static void Describe(Type<LocalHistoryBigWinDef>& type);
};

class S_HistoryBigWin {
 public:
  using Wins = std::vector<LocalHistoryBigWinDef>;

  /// Comes first. A line of the file that does not decode is skipped.
  static void ReadHistoryInfo(int iUserID);
  /// Enters a win into both lists, and writes the file.
  static void AddHistoryInfo(int iGameID, int iWinType, int64_t iWinMoney);
  /// Enters it into the list that it names.
  static void AddHistoryInfo(const LocalHistoryBigWinDef& record);
  static void WriteHistoryInfo();
  /// Leaves the file.
  static void CleanHistoryInfo() { Held() = {}; }

  static const Wins& Newest() { return Held().m_vcHistoryNewBigWin; }
  static const Wins& Top() { return Held().m_vcHistoryTopBigWin; }

  static void Describe(Type<S_HistoryBigWin>& type);

 private:
  static S_HistoryBigWin& Held() { return Service<S_HistoryBigWin>(); }
  static Path File();

  int m_iHistoryBigWinUserID = 0;
  Wins m_vcHistoryNewBigWin;  ///< Latest first.
  Wins m_vcHistoryTopBigWin;  ///< Largest first.
};

}  // namespace platform::slot

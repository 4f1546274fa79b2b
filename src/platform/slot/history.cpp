#include "platform/slot/history.h"

#include "engine/core/text/strings.h"
#include "net/util/tools.h"
#include "platform/slot/records.h"

namespace platform::slot {
namespace {

using Win = LocalHistoryBigWinDef;

constexpr size_t kMostWins = 10;

/// Of two with one key, the one entered earlier stays ahead.
void Rank(S_HistoryBigWin::Wins& wins, const Win& win, auto key) {
  wins.insert(std::ranges::upper_bound(wins, win.*key, std::greater(), key), win);
  if (wins.size() > kMostWins) wins.pop_back();
}

}  // namespace

void LocalHistoryBigWinDef::Describe(Type<Win>& type) {
  type.Constructor<>()
      .Field("iGameID", &Win::iGameID)
      .Field("iGameTime", &Win::iGameTime)
      .Field("iHistoryType", &Win::iHistoryType)
      .Field("iWinType", &Win::iWinType)
      .Field("iWinMoney", &Win::iWinMoney);
}

Path S_HistoryBigWin::File() {
  return fmt::format("{}History_{}.cf", net::Tools::GetCacheResPath(), Held().m_iHistoryBigWinUserID);
}

void S_HistoryBigWin::ReadHistoryInfo(int iUserID) {
  if (iUserID == 0 || iUserID != Held().m_iHistoryBigWinUserID) CleanHistoryInfo();
  Held().m_iHistoryBigWinUserID = iUserID;
  if (!Newest().empty() || !Top().empty() || !FileExists(File())) return;
  for (const std::string& line : SplitLines(ReadTextFile(File()))) {
    try {
      AddHistoryInfo(net::XConvert::ToObject<Win>(net::HexUtil::HexString2Bytes(line)));
    } catch (const FormatError&) {
      continue;
    }
  }
}

void S_HistoryBigWin::AddHistoryInfo(const Win& record) {
  if (record.iHistoryType == Win::kTop) Rank(Held().m_vcHistoryTopBigWin, record, &Win::iWinMoney);
  if (record.iHistoryType == Win::kNewest) Rank(Held().m_vcHistoryNewBigWin, record, &Win::iGameTime);
}

void S_HistoryBigWin::AddHistoryInfo(int iGameID, int iWinType, int64_t iWinMoney) {
  ReadHistoryInfo(Held().m_iHistoryBigWinUserID);
  for (const int list : {Win::kNewest, Win::kTop})
    AddHistoryInfo({iGameID, net::Tools::GetTimeStamp(), list, iWinType, iWinMoney});
  WriteHistoryInfo();
}

void S_HistoryBigWin::WriteHistoryInfo() {
  std::string text;
  for (const Wins* wins : {&Newest(), &Top()}) {
    for (const Win& win : *wins) text += net::HexUtil::Bytes2HexString(net::XConvert::ToByte(win)) + "\n";
  }
  WriteTextFile(File(), text);
}

void S_HistoryBigWin::Describe(Type<S_HistoryBigWin>& type) {
  type.Static("ReadHistoryInfo", ReadHistoryInfo)
      .Static<void (*)(int, int, int64_t)>("AddHistoryInfo", AddHistoryInfo)
      .Static<void (*)(const Win&)>("AddHistoryInfo", AddHistoryInfo)
      .Static("WriteHistoryInfo", WriteHistoryInfo)
      .Static("CleanHistoryInfo", CleanHistoryInfo)
      .StaticProperty("m_vcHistoryNewBigWin", Newest)
      .StaticProperty("m_vcHistoryTopBigWin", Top);
}

}  // namespace platform::slot

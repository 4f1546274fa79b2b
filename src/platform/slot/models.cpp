#include "platform/slot/models.h"

namespace platform::slot {

void S_TableItem::Describe(Type<S_TableItem>& type) {
  type.Base<FactoryTableItem>()
      .Field("iBigWinGrade", &S_TableItem::iBigWinGrade)
      .Field("iAutoSpinTimes", &S_TableItem::iAutoSpinTimes)
      .Field("iBetPerReel", &S_TableItem::iBetPerReel)
      .Field("iBetScopes", &S_TableItem::iBetScopes)
      .Field("iBetUnLockLevel", &S_TableItem::iBetUnLockLevel)
      .Field("iBetUnLockVip", &S_TableItem::iBetUnLockVip);
}

void S_PlayerNode::Describe(Type<S_PlayerNode>& type) {
  type.Base<FactoryPlayerNode>()
      .Method("GetBetMultiple", &S_PlayerNode::GetBetMultiple)
      .Method("GetTotalBet", [](S_PlayerNode& self) { return self.GetTotalBet(); })
      .Method("GetTotalBet",
              [](S_PlayerNode& self, int unitBet, int betNum) { return self.GetTotalBet(unitBet, betNum); })
      .Field("iGameType", &S_PlayerNode::iGameType)
      .Field("iUnitBet", &S_PlayerNode::iUnitBet)
      .Field("iBetNum", &S_PlayerNode::iBetNum)
      .Field("iLineNum", &S_PlayerNode::iLineNum)
      .Field("iFreeTotalRound", &S_PlayerNode::iFreeTotalRound)
      .Field("iFreeTotalWin", &S_PlayerNode::iFreeTotalWin)
      .Field("iFreeTimes", &S_PlayerNode::iFreeTimes)
      .Field("iMaxBetIndex", &S_PlayerNode::iMaxBetIndex)
      .Field("iMinBetIndex", &S_PlayerNode::iMinBetIndex)
      .Field("iBetIndex", &S_PlayerNode::iBetIndex)
      .Field("iAutoSpinTimes", &S_PlayerNode::iAutoSpinTimes)
      .Field("iBetUnLockIndex", &S_PlayerNode::iBetUnLockIndex)
      .Field("pGameStatus", &S_PlayerNode::pGameStatus);
}

void S_GlobalParams::Describe(Type<S_GlobalParams>& type) {
  type.Base<FactoryGlobalParams>()
      .Field("bActOpen", &S_GlobalParams::bActOpen)
      .Field("iActivityNum", &S_GlobalParams::iActivityNum)
      .Field("iState", &S_GlobalParams::iState)
      .Field("iShowType", &S_GlobalParams::iShowType)
      .Field("szClientIcoName", &S_GlobalParams::szClientIcoName)
      .Field("szGameClientShowUrl", &S_GlobalParams::szGameClientShowUrl)
      .Field("szGameClientTips", &S_GlobalParams::szGameClientTips)
      .Field("szGameClientTile", &S_GlobalParams::szGameClientTile);
}

}  // namespace platform::slot

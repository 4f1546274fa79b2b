#include "framework/table/ag_player_node.h"

#include "engine/core/text/date_time.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/game_define.h"
#include "framework/state/globe_data.h"

namespace framework {

void AG_PlayerNode::SyncData(const std::string& sceneName) {
  if (GdUtil::GetPlay(sceneName) && sceneName != GameDefine::SampleGame) {
    FactoryPlayerNode::SyncData(sceneName);
  } else {
    TakeStartRecord();
  }
}

void AG_PlayerNode::TakeStartRecord() {
  const OrbelUserLoginDataDef& start = GlobeData::GetInstance().GetOrbelUserLoginData();
  iUserID = start.iUserID;
  szUserName = szNickName = start.szNickName;
  szUserToken = start.szUserToken;
  iVipType = start.iVipType;
  iSexType = start.iSexType;
  NowExp = static_cast<float>(start.fNowExp);
  szShowUrl = start.szHeadUrl;
  iMoney = start.liMoney;
  iGemValue = start.iGemValue;
  iTotalInfullNum = start.iTotalInfullNum;
  iActiCoin = start.iActiCoin;
  iAgentID = AgentProfiles::GetAgentID();
  iClintLoginTime = static_cast<int>(DateTime::LocalNow().UnixSeconds());
  iGameID = start.iGameID;
  iCenterServerID = start.iEnterBolckCenterServerID;
  iServerID = start.iEnterBolckServerID;
  iShowAlmsMoney = start.iShowAlmsMoney;
  iRemainReliefTimes = start.iRemainReliefTimes;
}

void AG_PlayerNode::ResetNode() {
  FactoryPlayerNode::ResetNode();
  LocalTablePos = ServerTablePos = FactoryTableItem::kNoSeat;
  WinNum = AllNum = IfReady = 0;
  TimeoutCount = 0;
}

void AG_PlayerNode::SyndDataToLobby() {
  FactoryPlayerNode& own = GdUtil::Player();
  if (own.iUserID != iUserID) return;
  own.NowExp = NowExp;
  own.iMoney = iMoney;
}

void AG_PlayerNode::SetPlayerInfo(ByteView) {
  if (const FactoryPlayerNode& own = GdUtil::Player(); own.iUserID == iUserID) iVipType = own.iVipType;
}

AG_GlobalParams::AG_GlobalParams() { m_iLanguageType = GlobeData::GetInstance().GetOrbelUserLoginData().iLaguageType; }

}  // namespace framework

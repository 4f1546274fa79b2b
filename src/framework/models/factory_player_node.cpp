#include "framework/models/factory_player_node.h"

#include "framework/models/gd_util.h"
#include "net/util/tools.h"

namespace framework {

void FactoryPlayerNode::SyncData(const std::string& sceneName) {
  if (const auto earlier = GdUtil::GetPlay(sceneName)) static_cast<PlayerData&>(*this) = *earlier;
}

int FactoryPlayerNode::GetServerTime() const {
  const int64_t passed = std::max<int64_t>(0, int64_t{net::Tools::GetTimeStamp()} - iClintLoginTime);
  return static_cast<int>(iServerTimeStamp + passed);
}

void FactoryPlayerNode::Describe(Type<FactoryPlayerNode>& type) {
  type.Field("iUserID", &PlayerData::iUserID)
      .Field("szUserName", &PlayerData::szUserName)
      .Field("szNickName", &PlayerData::szNickName)
      .Field("szUserToken", &PlayerData::szUserToken)
      .Field("iLoginType", &PlayerData::iLoginType)
      .Field("iVipType", &PlayerData::iVipType)
      .Field("iMoney", &PlayerData::iMoney)
      .Field("NowExp", &PlayerData::NowExp)
      .Field("iSexType", &PlayerData::iSexType)
      .Field("szShowUrl", &PlayerData::szShowUrl)
      .Field("szLoginIP", &PlayerData::szLoginIP)
      .Field("iTotalInfullNum", &PlayerData::iTotalInfullNum)
      .Field("iGameID", &PlayerData::iGameID)
      .Field("iCenterServerID", &PlayerData::iCenterServerID)
      .Field("iServerID", &PlayerData::iServerID)
      .Field("iAgentID", &FactoryPlayerNode::iAgentID)
      .Field("iGemValue", &PlayerData::iGemValue)
      .Field("iActiCoin", &PlayerData::iActiCoin)
      .Field("iShowAlmsMoney", &PlayerData::iShowAlmsMoney)
      .Field("iRemainReliefTimes", &PlayerData::iRemainReliefTimes)
      .Method("ResetNode", &FactoryPlayerNode::ResetNode)
      .Method("GetServerTime", &FactoryPlayerNode::GetServerTime);
}

}  // namespace framework

// A player, as every scene knows one.
#pragma once

#include "framework/models/sync_data.h"

namespace framework {

/// What a reset clears and the next scene takes over: all but the agent id.
struct PlayerData {
  int iUserID = 0;
  std::string szUserName;
  std::string szNickName;
  std::string szUserToken;  ///< Never to be logged.
  int iLoginType = 0;
  int iVipType = 0;
  int64_t iMoney = 0;
  float NowExp = 0;
  int iSexType = 0;
  std::string szShowUrl;  ///< Of the avatar.
  std::string szLoginIP;
  int iTotalInfullNum = 0;   ///< Recharged in all.
  int iClintLoginTime = 0;   ///< The device's seconds at authentication,
  int iServerTimeStamp = 0;  ///< and the server's.
  int iGameID = 0;           ///< This and the next two say where an account is held.
  int iCenterServerID = 0;
  int iServerID = 0;
  int iGemValue = 0;
  int iActiCoin = 0;
  int iShowAlmsMoney = 0;
  int iRemainReliefTimes = 0;
};

class FactoryPlayerNode : public Object, public PlayerData, public ISyncData {
 public:
  virtual void ResetNode() { static_cast<PlayerData&>(*this) = {}; }
  void SyncData(const std::string& sceneName) override;
  /// Never before the authentication, even when the device's clock has been set back.
  virtual int GetServerTime() const;

  static void Describe(Type<FactoryPlayerNode>& type);

  int iAgentID = 0;
};

}  // namespace framework

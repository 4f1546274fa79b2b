// What the host hands the module when it starts it, and what it gets back. Both travel as JSON; see json_record.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace framework {

/// The start record. The first number of an address is its lowest byte.
struct OrbelUserLoginDataDef {
  int32_t iAgentID = 0;
  std::string szUseSection;  ///< "release" or "test".
  int32_t iUserID = 0;
  std::string szUserToken;  ///< Never to be logged.
  int32_t iGameID = 0;
  int32_t iServerID = 0;
  int32_t iServerIP = 0;
  int32_t iServerPort = 0;
  int32_t iServerIP2 = 0;  ///< The intranet address.
  int32_t iServerPort2 = 0;
  int32_t iRoomCode = 0;
  int32_t iGroupID = 0;
  std::string roomRules;
  std::string szDeviceUID;
  std::string szNickName;
  int32_t iVipType = 0;
  int32_t iShowID = 0;
  int32_t fNowExp = 0;
  std::string szHeadUrl;
  int32_t iSexType = 0;
  int64_t liMoney = 0;
  int64_t liYBNum = 0;  ///< The second currency.
  int32_t iGemValue = 0;
  int32_t iTotalInfullNum = 0;  ///< Recharged in all.
  int32_t iActiCoin = 0;
  int32_t iLaguageType = 1;
  int32_t iCountryID = 0;
  int32_t iClientResVersion = 0;
  int32_t iShowAlmsMoney = 0;  ///< Below this, relief is offered.
  int32_t iRemainReliefTimes = 0;
  std::vector<int64_t> llVipInfullNum{0, 0, 0, 0};
  uint8_t bIsEnterBlock = 0;  ///< This and the next two: the account is held in a game, and where.
  int32_t iEnterBolckCenterServerID = 0;
  int32_t iEnterBolckServerID = 0;
  int32_t iProxyServerIP = 0;
  int32_t iProxyServerPort = 0;
  std::string szRoomMinLimitedMoney;  ///< Decimal, as is the next.
  std::string szRoomMaxLimitedMoney;
  std::string szCocosWritablePath;
  std::string szHttpUrl;
  std::string szHttpUrlBak;
  int32_t iOrientationType = 0;  ///< Above 0 is landscape right, else left.
  bool bLocalServer = false;
  std::string szResourceUrl;
  std::string szResourceUrlBak;

  static void Keys(auto key) {
    using Record = OrbelUserLoginDataDef;
    key("iAgentID", &Record::iAgentID);
    key("szUseSection", &Record::szUseSection);
    key("iUserID", &Record::iUserID);
    key("szUserToken", &Record::szUserToken);
    key("iGameID", &Record::iGameID);
    key("iServerID", &Record::iServerID);
    key("iServerIP", &Record::iServerIP);
    key("iServerPort", &Record::iServerPort);
    key("iServerIP2", &Record::iServerIP2);
    key("iServerPort2", &Record::iServerPort2);
    key("iRoomCode", &Record::iRoomCode);
    key("iGroupID", &Record::iGroupID);
    key("roomRules", &Record::roomRules);
    key("szDeviceUID", &Record::szDeviceUID);
    key("szNickName", &Record::szNickName);
    key("iVipType", &Record::iVipType);
    key("iShowID", &Record::iShowID);
    key("fNowExp", &Record::fNowExp);
    key("szHeadUrl", &Record::szHeadUrl);
    key("iSexType", &Record::iSexType);
    key("liMoney", &Record::liMoney);
    key("liYBNum", &Record::liYBNum);
    key("iGemValue", &Record::iGemValue);
    key("iTotalInfullNum", &Record::iTotalInfullNum);
    key("iActiCoin", &Record::iActiCoin);
    key("iLaguageType", &Record::iLaguageType);
    key("iCountryID", &Record::iCountryID);
    key("iClientResVersion", &Record::iClientResVersion);
    key("iShowAlmsMoney", &Record::iShowAlmsMoney);
    key("iRemainReliefTimes", &Record::iRemainReliefTimes);
    key("llVipInfullNum", &Record::llVipInfullNum);
    key("bIsEnterBlock", &Record::bIsEnterBlock);
    key("iEnterBolckCenterServerID", &Record::iEnterBolckCenterServerID);
    key("iEnterBolckServerID", &Record::iEnterBolckServerID);
    key("iProxyServerIP", &Record::iProxyServerIP);
    key("iProxyServerPort", &Record::iProxyServerPort);
    key("szRoomMinLimitedMoney", &Record::szRoomMinLimitedMoney);
    key("szRoomMaxLimitedMoney", &Record::szRoomMaxLimitedMoney);
    key("szCocosWritablePath", &Record::szCocosWritablePath);
    key("szHttpUrl", &Record::szHttpUrl);
    key("szHttpUrlBak", &Record::szHttpUrlBak);
    key("iOrientationType", &Record::iOrientationType);
    key("bLocalServer", &Record::bLocalServer);
    key("szResourceUrl", &Record::szResourceUrl);
    key("szResourceUrlBak", &Record::szResourceUrlBak);
  }
};

/// The return record.
struct OrbelBackCocosDataDef {
  int32_t iUserID = 0;
  float fNowExp = 0;
  int64_t liMoney = 0;
  int64_t liYBNum = 0;
  int32_t iGemValue = 0;
  int32_t iTotalInfullNum = 0;
  int32_t iActiCoin = 0;
  int32_t iRemainReliefTimes = 0;
  int32_t iBackScene = 0;        ///< An AppBackCocosManager::BackScene.
  int32_t iBackEventType = 0;    ///< An AppBackCocosManager::BackEventType.
  std::string szBackEventValue;  ///< Why the start failed.
  int32_t iBlockGameID = 0;      ///< This and the next two say where the account is held.
  int32_t iBlockCenterServerID = 0;
  int32_t iBlockServerID = 0;
  std::string errorMessage;  ///< For diagnosis.

  static void Keys(auto key) {
    using Record = OrbelBackCocosDataDef;
    key("iUserID", &Record::iUserID);
    key("fNowExp", &Record::fNowExp);
    key("liMoney", &Record::liMoney);
    key("liYBNum", &Record::liYBNum);
    key("iGemValue", &Record::iGemValue);
    key("iTotalInfullNum", &Record::iTotalInfullNum);
    key("iActiCoin", &Record::iActiCoin);
    key("iRemainReliefTimes", &Record::iRemainReliefTimes);
    key("iBackScene", &Record::iBackScene);
    key("iBackEventType", &Record::iBackEventType);
    key("szBackEventValue", &Record::szBackEventValue);
    key("iBlockGameID", &Record::iBlockGameID);
    key("iBlockCenterServerID", &Record::iBlockCenterServerID);
    key("iBlockServerID", &Record::iBlockServerID);
    key("errorMessage", &Record::errorMessage);
  }
};

}  // namespace framework

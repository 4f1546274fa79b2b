// The login server's answer records that the module keeps after the reply that brought them.
#pragma once

#include "net/records/xconvert.h"

namespace net {

struct GameConfResDef {
  int32_t iFlagOne = 0;
  int32_t iIfIOSReview = 0;
  int32_t iTestNetWorkTime = 0;
  int32_t iMaxKickCount = 0;
  std::string szFXText;
  std::array<int32_t, 10> iSignInAward{};
  int32_t iShowAlmsMoney = 0;
  std::string szSharePicture;
  int32_t iShareAwardMoney = 0;
  std::string szAppGroupUrl;
  int32_t iOneDayShareAwardMoney = 0;
  int32_t iLimitOneGetYBToShare = 0;
  int32_t iFBLoginBtnIcoShow = 0;
  std::string szSpreadTaskConfig;
  int32_t iBindSpreaderAward = 0;
  std::string szSpreadSmallUrl;
  int32_t iQuickIntoGameID = 0;
  std::string szAwardChangeConf;
  std::string szFBShareURL;
  std::string szFBFanPageURL;
  std::string szGWLBCode;
  int32_t iHaoPingAwardType = 0;
  int32_t iHaoPingAwardNum = 0;
  std::string szKeFuUrl;
  std::string szChatBull;
  std::string szSetSecondPwdConf;
  std::string szOthCHUrl;
  std::string szGWUrl;
  int32_t iGWLBAwardMoney = 0;
  std::string szVipInfullNumConf;
  std::string szVipAwardConf;
  std::string szVipSendMoneyConf;
  std::string szSjLvAwardConf;
  std::string szloginChangePwdUrl;
  int32_t iCZMsgBoxType = 0;
  int32_t iClientResVersion = 0;
  int32_t iServerTimeEquation = 0;
  int32_t iIfMailOpen = 0;
  std::string szAutoSkinDir;

  void Fields(auto& io) {
    io(iFlagOne, iIfIOSReview, iTestNetWorkTime, iMaxKickCount, Fixed<128>(szFXText), iSignInAward, iShowAlmsMoney,
       Fixed<32>(szSharePicture), iShareAwardMoney, Fixed<128>(szAppGroupUrl), iOneDayShareAwardMoney,
       iLimitOneGetYBToShare, iFBLoginBtnIcoShow, Fixed<128>(szSpreadTaskConfig), iBindSpreaderAward,
       Fixed<128>(szSpreadSmallUrl), iQuickIntoGameID, Fixed<128>(szAwardChangeConf), Fixed<128>(szFBShareURL),
       Fixed<128>(szFBFanPageURL), Fixed<32>(szGWLBCode), iHaoPingAwardType, iHaoPingAwardNum, Fixed<128>(szKeFuUrl),
       Fixed<256>(szChatBull), Fixed<64>(szSetSecondPwdConf), Fixed<128>(szOthCHUrl), Fixed<128>(szGWUrl),
       iGWLBAwardMoney, Fixed<128>(szVipInfullNumConf), Fixed<128>(szVipAwardConf), Fixed<128>(szVipSendMoneyConf),
       Fixed<64>(szSjLvAwardConf), Fixed<128>(szloginChangePwdUrl), iCZMsgBoxType, iClientResVersion,
       iServerTimeEquation, iIfMailOpen, Fixed<32>(szAutoSkinDir));
  }
};

/// The money limits are decimal texts.
struct HttpRoomTypeInfo {
  int32_t iGameID = 0;
  int32_t iRoomID = 0;
  std::string szMinMoneyLimit;
  std::string szMaxMoneyLimit;
  int32_t iIfFreeRoom = 0;
  int32_t iBasePoint = 0;
  int32_t iMinPoint = 0;
  int32_t iMaxPoint = 0;
  int32_t iMinTime = 0;
  int32_t iMaxTime = 0;
  int32_t iMaxWin = 0;

  void Fields(auto& io) {
    io(iGameID, iRoomID, Fixed<20>(szMinMoneyLimit), Fixed<20>(szMaxMoneyLimit), iIfFreeRoom, iBasePoint, iMinPoint,
       iMaxPoint, iMinTime, iMaxTime, iMaxWin);
  }
};

/// Addresses are for Tools::GetStrIP. The server opens at the hour `iBeginTime`, for `iLongTime` hours.
struct HttpServerInfo {
  int32_t iGameID = 0;
  int32_t iServerID = 0;
  int32_t iServerIP = 0;
  int32_t iServerPort = 0;
  int32_t iServerIP2 = 0;
  int32_t iServerPort2 = 0;
  int32_t iRoomID = 0;
  int32_t iBeginTime = 0;
  int32_t iLongTime = 0;
  int32_t iChecked = 0;
  int32_t iRoomOnlineNum = 0;

  void Fields(auto& io) {
    io(iGameID, iServerID, iServerIP, iServerPort, iServerIP2, iServerPort2, iRoomID, iBeginTime, iLongTime, iChecked,
       iRoomOnlineNum);
  }
};

struct HttpProxyInfoDef {
  int32_t iProxyIP = 0;
  int32_t iProxyPort = 0;

  void Fields(auto& io) { io(iProxyIP, iProxyPort); }
};

/// `szMaxWinMoney` is a decimal text.
struct OneUserGameInfoDef {
  int32_t iGameID = 0;
  int32_t iAllGameNum = 0;
  int32_t iWinNum = 0;
  std::string szMaxWinMoney;

  void Fields(auto& io) { io(iGameID, iAllGameNum, iWinNum, Fixed<20>(szMaxWinMoney)); }
};

}  // namespace net

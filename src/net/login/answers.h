// The records of the login server's replies, which carry neither header nor signature.
#pragma once

#include "net/login/data_records.h"

namespace net {

namespace Msg {
/// Starts every reply. The message's answer follows 0; CommonError follows anything else.
struct CommonRes {
  int32_t iResult = 0;

  void Fields(auto& io) { io(iResult); }
};
}  // namespace Msg

/// A text for the user.
struct CommonError {
  std::string szEorrContent;

  void Fields(auto& io) { io(Fixed<128>(szEorrContent)); }
};

/// Followed by the update message and the update address, in UTF-8, of the two lengths.
struct CheckVersionResDef {
  std::string szNowVersionNum;
  std::string szNowVersionNumLast;
  int32_t iUpdateLev = 0;
  int32_t iUpdateMsgLen = 0;
  int32_t iUpdateUrlLen = 0;

  void Fields(auto& io) {
    io(Fixed<12>(szNowVersionNum), Fixed<12>(szNowVersionNumLast), iUpdateLev, iUpdateMsgLen, iUpdateUrlLen);
  }
};

struct RollNoticeResDef {
  int32_t iSize = 0;

  void Fields(auto& io) { io(iSize); }
};

struct ThirdLoginResDef {
  int32_t iUserID = 0;
  std::string szUserToken;
  int32_t iRegSucc = 0;
  std::string szLoginCode;

  void Fields(auto& io) { io(iUserID, Fixed<32>(szUserToken), iRegSucc, Fixed<64>(szLoginCode)); }
};

struct GuestLoginResDef {
  int32_t iUserID = 0;
  std::string szUserToken;
  std::string szGuestCode;

  void Fields(auto& io) { io(iUserID, Fixed<32>(szUserToken), Fixed<64>(szGuestCode)); }
};

/// Money and experience are decimal texts.
struct UserLoginResDef {
  std::string szNickName;
  int32_t iSex = 0;
  std::string szImgUrl;
  std::string szMoney;
  std::string szNowExp;
  int32_t iServerTimeStamp = 0;
  int32_t iGameID = 0;
  int32_t iServerID = 0;
  int32_t iCenterServerID = 0;
  int32_t iTotalInfullNum = 0;
  int32_t iRemainReliefTimes = 0;
  int32_t iVipType = 0;
  int32_t iSpreaderId = 0;
  int32_t iLoginIP = 0;
  int32_t iRegAgentID = 0;
  int32_t iLoginFlagOne = 0;
  int32_t iLoginFlagTwo = 0;
  int32_t iLoginFlagFour = 0;
  int32_t iLoginAwardDay = 0;
  int32_t iLoginAwardState = 0;
  int32_t iShowID = 0;
  int32_t iLoginType = 0;
  int32_t iChargeFlagOne = 0;
  int32_t iFBLoginAward = 0;
  int32_t iAllGameNum = 0;
  int32_t iAllGameTime = 0;
  int32_t iExAwardMoney = 0;
  std::string szLotteryNum;
  int32_t iSpreaderLottery = 0;
  int32_t iSpreaderNum = 0;
  int32_t iExchangeHFNum = 0;
  std::string szWhatsappID;
  std::string szUserRemark;
  int32_t iCZDoubleTime = 0;
  std::string szBindPhone;
  std::string szSignInAwardInfo;
  int32_t iVipBagState = 0;
  std::string szActiChargeKey;
  int32_t iShowActiChargeState = 0;
  std::string szAdvertisementVideoInfo;
  int32_t iChatLenLimit = 0;
  int32_t iGemValue = 0;
  int32_t iGapDay = 0;
  int32_t iMsgType = 0;
  int32_t iRegTime = 0;

  void Fields(auto& io) {
    io(Fixed<32>(szNickName), iSex, Fixed<200>(szImgUrl), Fixed<20>(szMoney), Fixed<8>(szNowExp), iServerTimeStamp,
       iGameID, iServerID, iCenterServerID, iTotalInfullNum, iRemainReliefTimes, iVipType, iSpreaderId, iLoginIP,
       iRegAgentID, iLoginFlagOne, iLoginFlagTwo, iLoginFlagFour, iLoginAwardDay, iLoginAwardState, iShowID, iLoginType,
       iChargeFlagOne, iFBLoginAward, iAllGameNum, iAllGameTime, iExAwardMoney, Fixed<20>(szLotteryNum),
       iSpreaderLottery, iSpreaderNum, iExchangeHFNum, Fixed<20>(szWhatsappID), Fixed<128>(szUserRemark), iCZDoubleTime,
       Fixed<20>(szBindPhone), Fixed<128>(szSignInAwardInfo), iVipBagState, Fixed<64>(szActiChargeKey),
       iShowActiChargeState, Fixed<64>(szAdvertisementVideoInfo), iChatLenLimit, iGemValue, iGapDay, iMsgType,
       iRegTime);
  }
};

/// Followed by `iRoomTypeNum` HttpRoomTypeInfo and then `iServerNum` HttpServerInfo.
struct RoomInfoRes {
  int32_t iRoomTypeNum = 0;
  int32_t iServerNum = 0;

  void Fields(auto& io) { io(iRoomTypeNum, iServerNum); }
};

/// Followed by `iSize` RoomOnLineNumDef.
struct GetRoomOnLineNumResDef {
  int32_t iSize = 0;

  void Fields(auto& io) { io(iSize); }
};

struct RoomOnLineNumDef {
  int32_t iServerID = 0;
  int32_t iRoomOnLineNum = 0;

  void Fields(auto& io) { io(iServerID, iRoomOnLineNum); }
};

struct GetReliefRes {
  int32_t iLeftRelieNum = 0;
  int32_t iRelieMoney = 0;

  void Fields(auto& io) { io(iLeftRelieNum, iRelieMoney); }
};

struct GameRecordGameStateResDef {
  int32_t iRt = 0;
  std::array<int32_t, 8> iNowState{};

  void Fields(auto& io) { io(iRt, iNowState); }
};

/// Followed by `iSize` OneUserGameInfoDef.
struct GetOneUserGameInfoResDef {
  int32_t iUserID = 0;
  int32_t iSize = 0;

  void Fields(auto& io) { io(iUserID, iSize); }
};

/// Followed by `iSize` HttpProxyInfoDef; receivers ignore a count above 100.
struct GetProxyInfoResDef {
  int32_t iSize = 0;

  void Fields(auto& io) { io(iSize); }
};

struct GetUserURLResDef {
  int32_t iUserID = 0;
  std::string szUrl;

  void Fields(auto& io) { io(iUserID, Fixed<200>(szUrl)); }
};

struct FindUserNowGameRes {
  int32_t iUserID = 0;
  int32_t iPlayGameID = 0;
  int32_t iPlayerServerID = 0;
  int32_t iPlayCenterServerID = 0;
  int32_t iTableID = 0;
  int32_t iLastGameTime = 0;

  void Fields(auto& io) { io(iUserID, iPlayGameID, iPlayerServerID, iPlayCenterServerID, iTableID, iLastGameTime); }
};

/// Followed by GetAwardInfoDef records.
struct GetAwardResDef {
  int32_t iSize = 0;

  void Fields(auto& io) { io(iSize); }
};

struct GetAwardInfoDef {
  int32_t iAwardID = 0;
  int32_t iAwardNum = 0;

  void Fields(auto& io) { io(iAwardID, iAwardNum); }
};

struct RefreshInfullRes {
  std::string szMoneyNum;
  int32_t iTotalInfullNum = 0;
  int32_t iChargeFlagOne = 0;

  void Fields(auto& io) { io(Fixed<20>(szMoneyNum), iTotalInfullNum, iChargeFlagOne); }
};

struct SearchUserInfoRes {
  int32_t iUserID = 0;
  std::string szUserNick;
  int32_t iShowID = 0;
  std::string szUrl;
  int32_t iSex = 0;
  std::string szMoney;
  int32_t iNowExp = 0;
  int32_t iVipExp = 0;

  void Fields(auto& io) {
    io(iUserID, Fixed<32>(szUserNick), iShowID, Fixed<200>(szUrl), iSex, Fixed<20>(szMoney), iNowExp, iVipExp);
  }
};

struct UserIDPwdLoginResDef {
  int32_t iUserID = 0;
  std::string szUserToken;

  void Fields(auto& io) { io(iUserID, Fixed<32>(szUserToken)); }
};

}  // namespace net

// The login server's message ids and request records.
#pragma once

#include "net/records/xconvert.h"

namespace net {

struct HttpMsgType {
  static constexpr int HANDLE_APP_ACTIVATE = 1;
  static constexpr int HANDLE_VERSION_CHECK = 2;
  static constexpr int HANDLE_GAME_CONFIG = 3;
  static constexpr int HANDLE_ROLL_NOTICE = 4;
  static constexpr int HANDLE_FB_THIRD_LOGIN = 5;
  static constexpr int HANDLE_GUEST_LOGIN = 6;
  static constexpr int HANDLE_USER_LOGIN = 7;
  static constexpr int HANDLE_ALL_SERVER = 8;
  static constexpr int HANDLE_GET_ROOM_ONLINE_NUM = 9;
  static constexpr int HANDLE_USER_RELIEF = 16;
  static constexpr int HANDLE_USER_GAME_STATE = 18;
  static constexpr int HANDLE_USER_GAME_INFO = 19;
  static constexpr int HANDLE_SET_USER_INFO = 21;
  static constexpr int HANDLE_GET_NEW_PROXY_INFO = 23;
  static constexpr int HANDLE_GET_USER_URL = 25;
  static constexpr int HANDLE_FIND_USER_NOW_GAME = 32;
  static constexpr int HANDLE_GET_OTHER_AWARD = 33;
  static constexpr int HANDLE_REFRESH_INFULL = 34;
  static constexpr int HANDLE_SEARCH_USERINFO = 51;
  static constexpr int HANDLE_USERID_PWD_LOGIN = 88;
};

/// Starts every request. Senders leave it empty: HttpLogicDataPack fills it and HttpAesDec signs it.
struct LBMsgHeadDef {
  std::string szSignature;
  int32_t iMsgType = 0;
  int32_t iTimestamp = 0;
  std::string szMac;
  int32_t iPlatform = 0;
  int32_t iAgentID = 0;
  std::string szVersionNum;
  int32_t iUserID = 0;
  std::string szUserToken;
  int32_t iLanguageType = 0;

  void Fields(auto& io) {
    io(Fixed<32>(szSignature), iMsgType, iTimestamp, Fixed<40>(szMac), iPlatform, iAgentID, Fixed<16>(szVersionNum),
       iUserID, Fixed<32>(szUserToken), iLanguageType);
  }
};

struct AppActivateReqDef {
  LBMsgHeadDef msgHead;
  std::string szBuff;
  std::string szLanguageName;
  std::string szDeviceCountryCode;
  std::string szDeviceLanguageName;
  std::string szDeviceBrand;
  std::string szDeviceModel;

  void Fields(auto& io) {
    io(msgHead, Fixed<32>(szBuff), Fixed<32>(szLanguageName), Fixed<32>(szDeviceCountryCode),
       Fixed<32>(szDeviceLanguageName), Fixed<32>(szDeviceBrand), Fixed<32>(szDeviceModel));
  }
};

struct FBThirdLoginReqDef {
  LBMsgHeadDef msgHead;
  std::string szThirdOpenID;
  std::string szThirdOpenKey;

  void Fields(auto& io) { io(msgHead, Fixed<64>(szThirdOpenID), Fixed<256>(szThirdOpenKey)); }
};

struct GuestLoginReqDef {
  LBMsgHeadDef msgHead;
  std::string szGuestCode;
  std::string szMobileName;

  void Fields(auto& io) { io(msgHead, Fixed<64>(szGuestCode), Fixed<32>(szMobileName)); }
};

struct RoomInfoMsg {
  LBMsgHeadDef msgHead;
  int32_t iGameID = 0;
  int32_t iFlag = 0;

  void Fields(auto& io) { io(msgHead, iGameID, iFlag); }
};

struct GetRoomOnLineNumReqDef {
  LBMsgHeadDef msgHead;
  int32_t iGameID = 0;

  void Fields(auto& io) { io(msgHead, iGameID); }
};

struct GameMobOrPCUserGameStateDef {
  LBMsgHeadDef msgHead;
  int32_t iState = 0;
  int32_t iType = 0;
  int32_t iGameID = 0;
  int32_t iBuffA = 0;
  int32_t iBuffB = 0;
  std::string cBuffC;
  std::string cBuffD;

  void Fields(auto& io) { io(msgHead, iState, iType, iGameID, iBuffA, iBuffB, Fixed<12>(cBuffC), Fixed<12>(cBuffD)); }
};

struct GetOneUserGameInfoReqDef {
  LBMsgHeadDef msgHead;
  int32_t iUserId = 0;

  void Fields(auto& io) { io(msgHead, iUserId); }
};

struct SetUserInfoReqDef {
  LBMsgHeadDef msgHead;
  std::string szNickName;
  int32_t iSex = 0;
  int32_t iShowID = 0;

  void Fields(auto& io) { io(msgHead, Fixed<32>(szNickName), iSex, iShowID); }
};

/// Names the proxies that the client failed to reach.
struct GetProxyInfoReqDef {
  LBMsgHeadDef msgHead;
  std::array<int32_t, 5> iNotConnectIP{};

  void Fields(auto& io) { io(msgHead, iNotConnectIP); }
};

struct GetUserURLReqDef {
  LBMsgHeadDef msgHead;
  int32_t iSearchUserID = 0;

  void Fields(auto& io) { io(msgHead, iSearchUserID); }
};

struct FindUserNowGameReq {
  LBMsgHeadDef msgHead;
  int32_t iSearchUserID = 0;

  void Fields(auto& io) { io(msgHead, iSearchUserID); }
};

struct GetOtherAwardReqDef {
  LBMsgHeadDef msgHead;
  int32_t iType = 0;

  void Fields(auto& io) { io(msgHead, iType); }
};

struct SearchUserInfoReq {
  LBMsgHeadDef msgHead;
  int32_t iSearchUserID = 0;

  void Fields(auto& io) { io(msgHead, iSearchUserID); }
};

struct UserIDPwdLoginReqDef {
  LBMsgHeadDef msgHead;
  std::string szSecondPwd;
  int32_t iType = 0;
  std::string szMsgCode;
  int32_t iIfNewPhone = 0;
  std::string szBuff;

  void Fields(auto& io) {
    io(msgHead, Fixed<64>(szSecondPwd), iType, Fixed<8>(szMsgCode), iIfNewPhone, Fixed<48>(szBuff));
  }
};

}  // namespace net

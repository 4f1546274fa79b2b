// Messages that the game server knows and the billiards games neither send nor read.
#pragma once

#include "net/records/msg_head.h"

namespace framework {

struct FdCommonMessageTypes {
  static constexpr int AUTH_REQ_TYPE = 4097;
};

// Fields defines the message: io receives the values in the order of its arguments, whatever the
// order of the members. Moving, adding or retyping an argument changes the layout for both ends.
struct YBInfoToClientMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iType = 0, iYBNum = 0;

  void Fields(auto& io) { io(msgHeadInfo, iType, iYBNum); }
};

struct ChangeServerMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t cServerType = 0, cBuff = 0;
  int16_t iBuff = 0;
  uint32_t iIP1 = 0, iIP2 = 0;
  int32_t iPort1 = 0, iPort2 = 0;

  // Each address is followed by its own port here, while the members are declared as two addresses
  // and then two ports.
  void Fields(auto& io) { io(msgHeadInfo, cServerType, cBuff, iBuff, iIP1, iPort1, iIP2, iPort2); }
};

struct CommBullMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iGameID = 0, iCommPriority = 0;
  int8_t cCommType = 0, cSubType = 0, cOtherType = 0, cBullID = 0, cVip = 0, cLanguageType = 0;
  // These two bring the run of single bytes to eight.
  std::array<int8_t, 2> cBuff{};
  std::string szNickName, szBullContent, szImgUrl;
  int32_t iUserID = 0, iShowID = 0;

  void Fields(auto& io) {
    // The number in net::Fixed is part of the layout: with another width, iUserID and iShowID
    // would no longer be where the other end expects them.
    io(msgHeadInfo, iGameID, iCommPriority, cCommType, cSubType, cOtherType, cBullID, cVip, cLanguageType, cBuff,
       net::Fixed<32>(szNickName), net::Fixed<256>(szBullContent), net::Fixed<200>(szImgUrl), iUserID, iShowID);
  }
};

struct GameAgainLoginResDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iBaseAgainMsgLen = 0, iTableID = 0;
  int8_t cRandSit = 0, cFreeGame = 0, cGameState = 0, cBuffAlign = 0;

  void Fields(auto& io) { io(msgHeadInfo, iBaseAgainMsgLen, iTableID, cRandSit, cFreeGame, cGameState, cBuffAlign); }
};

struct ClientGPSInfoReqDef {
  net::MsgHeadDef msgHeadInfo;
  float fLongitude = 0, fLatitude = 0, fHeight = 0;
  std::string szCity, szDistrict, szStreet, szStreetNum;

  void Fields(auto& io) {
    // The street alone has a width of 64; the other three texts have 32.
    io(msgHeadInfo, fLongitude, fLatitude, fHeight, net::Fixed<32>(szCity), net::Fixed<32>(szDistrict),
       net::Fixed<64>(szStreet), net::Fixed<32>(szStreetNum));
  }
};

struct GameIntoMoneyReqDef {
  net::MsgHeadDef msgHeadInfo;
  // cTemp is passed to io like the rest, so it keeps its place before liIntoMoney even when nobody
  // sets it.
  int8_t cTableNumExtra = 0, cIfAutoIntoMoney = 0, cIntoMoneyType = 0, cTemp = 0;
  int64_t liIntoMoney = 0;

  void Fields(auto& io) { io(msgHeadInfo, cTableNumExtra, cIfAutoIntoMoney, cIntoMoneyType, cTemp, liIntoMoney); }
};

struct GameIntoMoneyResDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t cErrorType = 0, cTableNumExtra = 0;
  std::array<int8_t, 2> cTemp{};

  void Fields(auto& io) { io(msgHeadInfo, cErrorType, cTableNumExtra, cTemp); }
};

struct OneTaskMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t cEventID = 0, cShowCenter = 0;
  // No filler is passed between the two single bytes and this number, unlike the Padding in
  // FdJoinRoomRes.
  int32_t iTaskID = 0;
  std::string szTaskName;
  int32_t iTaskType = 0, iAwardNum = 0, iAwardNumAct = 0;
  std::string szActTime;
  int32_t iActTime = 0;

  void Fields(auto& io) {
    io(msgHeadInfo, cEventID, cShowCenter, iTaskID, net::Fixed<128>(szTaskName), iTaskType, iAwardNum, iAwardNumAct,
       net::Fixed<64>(szActTime), iActTime);
  }
};

struct SendGiftPropDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t cRes = 0, cSendPos = 0, cAceptPos = 0, cPropNum = 0;
  int32_t iPropID = 0, iAddCharmValue = 0, iSendUserID = 0, iBuff2 = 0;

  void Fields(auto& io) {
    io(msgHeadInfo, cRes, cSendPos, cAceptPos, cPropNum, iPropID, iAddCharmValue, iSendUserID, iBuff2);
  }
};

struct FdJoinRoomRes {
  net::MsgHeadDef msgHeadInfo;
  // Padding is an ordinary member that io receives, so dropping it would move FdGameNum and all
  // that follows.
  int32_t ErrorType = 0, RoomCode = 0, Padding = 0;
  int64_t FdGameNum = 0;
  std::string GameRules, ErrorMsg;

  void Fields(auto& io) {
    // GameRules has a fixed width and ErrorMsg has none. As ErrorMsg comes last, no other value's
    // place depends on its length.
    io(msgHeadInfo, ErrorType, RoomCode, Padding, FdGameNum, net::Fixed<64>(GameRules), ErrorMsg);
  }
};

}  // namespace framework

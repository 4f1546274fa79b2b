// The messages that keep a session with the game server, whatever the game. A server may include this on its own.
#pragma once

#include "net/records/msg_head.h"

namespace framework {

// The values need 16 unsigned bits and are held in an int: 0xFF01 is 65281, which a signed 16-bit
// variable would turn into -255. The list is not in numeric order, so look through all of it
// before adding one; two constants of the same value compile without complaint until both are case
// labels of one switch.
struct FactoryMessage {
  static constexpr int KEEP_ALIVE_MSG = 0xFF01;
  static constexpr int DISCONNECT_MSG = 0xFF02;
  static constexpr int SERVER_RECONNECT_MSG = 0xFF03;
  static constexpr int COMMON_KICKOUT_MSG = 0xFF04;
  static constexpr int NETWORK_TEST_MSG = 0xFF05;
  static constexpr int SERVICE_RELOAD_NOTICE = 0xE001;
  static constexpr int AUTHEN_REQ_MSG = 0xFFA0;
  static constexpr int AUTHEN_RES_MSG = 0xFFA1;
  static constexpr int AGAIN_LOGIN_RES_MSG = 0xFFA2;
  static constexpr int ACTIVITY_INFO_CLINENT_MSG = 0xFFA3;
  static constexpr int ACT_GAME_BASE_TASK_MSG = 0xFFA4;
  static constexpr int ACT_GAME_BASE_TIPS_MSG = 0xFFA5;
  static constexpr int ACT_GAME_GET_LIBAO_MSG = 0xFFA6;
  static constexpr int YB_GAME_CLIENT_MSG = 0xFFA7;
  static constexpr int CHANGE_SERVER_MSG = 0xFFA8;
  static constexpr int CENTER_SERVER_INFO_NOTICE_MSG = 0xFF10;
  static constexpr int CENTER_SERVER_UPDATE_NOTICE_MSG = 0xFF11;
  static constexpr int CENTER_CLIENT_GET_CSERVER_LIST_MSG = 0xFF12;
  static constexpr int CENTER_SERVER_COMPETE_START_NOTICE = 0xFF13;
  static constexpr int CENTER_CLIENT_COMPETE_WAIR_START = 0xFF14;
  static constexpr int COMM_BULL_MSG = 0xFF30;
  static constexpr int FD_CREATE_ROOM_RES_MSG = 0xFFB1;
};

// Has no body, so it carries only what its head holds.
struct CommonKeepAliveMsgDef {
  net::MsgHeadDef msgHeadInfo;

  void Fields(auto& io) { io(msgHeadInfo); }
};

struct CommonMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iResult = 0;

  void Fields(auto& io) { io(msgHeadInfo, iResult); }
};

/// A kick-out. Any other result than these two ends the game.
struct CommonClientResDef {
  static constexpr int16_t kToLogin = 1;
  static constexpr int16_t kNoticeOnly = 2;

  net::MsgHeadDef msgHeadInfo;
  // A record whose result was never filled in holds 0, which is neither constant and so counts as
  // one that ends the game.
  int16_t iResult = 0;
  int16_t iFlag = 0;
  std::string strErrorMsg;

  void Fields(auto& io) { io(msgHeadInfo, iResult, iFlag, strErrorMsg); }
};

/// The server echoes a probe, and the client acknowledges the echo.
struct NetWorkTestDef {
  static constexpr int8_t kProbe = 0;
  static constexpr int8_t kAcknowledgement = 2;

  net::MsgHeadDef msgHeadInfo;
  // A new record is a probe, so whoever acknowledges must set kAcknowledgement.
  int8_t Type = kProbe;
  // With Type, the three Rev bytes make four ahead of the 64-bit DelayTime. Fields passes them
  // too, so they are part of the message.
  int8_t Rev1 = 0;
  int8_t Rev2 = 0;
  int8_t Rev3 = 0;
  int64_t DelayTime = 0;

  void Fields(auto& io) { io(msgHeadInfo, Type, Rev1, Rev2, Rev3, DelayTime); }
};

// One record serves three requests, told apart by AuthType. Fields passes the group and room
// values in every case, so a kPlay request carries them as well, as 0 and empty text unless the
// sender sets them.
struct AuthenReqDef {
  // Values of AuthType
  static constexpr int8_t kPlay = 0;
  static constexpr int8_t kCreateRoom = 1;
  static constexpr int8_t kJoinRoom = 2;

  net::MsgHeadDef msgHeadInfo;
  int32_t UserID = 0;
  int32_t ServerID = 0;  ///< Where the account is held, if anywhere.
  std::string UserToken;
  std::string VersionNum;
  int8_t NewGameVer = 0;
  int8_t VipType = 0;
  int8_t LoginType = 0;
  int8_t NowVerType = 0;
  int32_t AgentID = 0;
  int8_t Language = 0;
  int8_t AuthType = kPlay;
  int8_t Extra1 = 0;
  int8_t Extra2 = 0;
  int32_t GroupId = 0;
  int32_t RoomCode = 0;
  std::string RoomRules;

  void Fields(auto& io) {
    // The texts have fixed widths of 32, 12 and 128, and the single bytes come in two groups of
    // four. Widening one of these shifts the values after it, so the other end must change in
    // step.
    io(msgHeadInfo, UserID, ServerID, net::Fixed<32>(UserToken), net::Fixed<12>(VersionNum), NewGameVer, VipType,
       LoginType, NowVerType, AgentID, Language, AuthType, Extra1, Extra2, GroupId, RoomCode,
       net::Fixed<128>(RoomRules));
  }
};

struct AuthenResDef {
  // Values of ErrorCode; every one above 0 is a refusal.
  static constexpr int8_t kInOtherGame = 1;  ///< The three ids say where.
  static constexpr int8_t kLoggedInElsewhere = 2;

  net::MsgHeadDef msgHeadInfo;
  // Starts at 0, which is no refusal, so a sender that refuses must set it.
  int8_t ErrorCode = 0;
  int8_t AgainInFlag = 0;
  // Brings the two single bytes before it to four, ahead of the 32-bit UserID.
  int16_t Padding1 = 0;
  int32_t UserID = 0;
  int32_t GameID = 0;
  int32_t ServerID = 0;
  int32_t CenterServerID = 0;
  std::string ServerName;
  int32_t ServerTime = 0;
  std::string ErrorMessage;

  void Fields(auto& io) {
    // ServerName has a width of 20, while ErrorMessage has none and stays last, where its length
    // moves nothing else.
    io(msgHeadInfo, ErrorCode, AgainInFlag, Padding1, UserID, GameID, ServerID, CenterServerID,
       net::Fixed<20>(ServerName), ServerTime, ErrorMessage);
  }
};

/// A redirect: `iNum` ClientServerInfoDef follow it.
struct CenterServerResDef {
  // Values of iNum that say why there is no server
  static constexpr int32_t kMaintenance = -2;
  static constexpr int32_t kClosed = -1;
  static constexpr int32_t kFull = 0;

  net::MsgHeadDef msgHeadInfo;
  // A count when above 0 and a reason otherwise: 2 means that two entries follow, while 0, -1 and
  // -2 mean none. Test the sign before using it as a size, since a negative value converted to an
  // unsigned type becomes huge.
  int32_t iNum = 0;

  void Fields(auto& io) { io(msgHeadInfo, iNum); }
};

/// The first number of an address is its lowest byte.
struct ClientServerInfoDef {
  // For 0x04030201 the numbers are 1, 2, 3, 4: take iIP & 0xFF, then shift right by 8 for each
  // next one. The record has no head of its own, because several can stand behind one
  // CenterServerResDef.
  uint32_t iIP = 0;
  int32_t iPort = 0;
  uint32_t iIP2 = 0;
  int32_t iPort2 = 0;

  void Fields(auto& io) { io(iIP, iPort, iIP2, iPort2); }
};

struct ActivityInfoToClientMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iType = 0;
  int32_t iActivityNum = 0;

  void Fields(auto& io) { io(msgHeadInfo, iType, iActivityNum); }
};

struct ActGameBaseTaskInfoMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iState = 0;
  int32_t iShowType = 0;
  std::string szClientIcoName;
  std::string szGameClientShowUrl;
  std::string szGameClientTips;
  std::string szGameClientTile;

  void Fields(auto& io) {
    // The two texts of width 128 stand side by side, so swapping them would keep the layout and
    // silently exchange the address to show with the tip.
    io(msgHeadInfo, iState, iShowType, net::Fixed<64>(szClientIcoName), net::Fixed<128>(szGameClientShowUrl),
       net::Fixed<128>(szGameClientTips), net::Fixed<64>(szGameClientTile));
  }
};

struct ActGameBaseTaskTipsMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iState = 0;
  std::string szGameClientTips;

  // The tip has the same width here as in ActGameBaseTaskInfoMsgDef.
  void Fields(auto& io) { io(msgHeadInfo, iState, net::Fixed<128>(szGameClientTips)); }
};

struct ActGameGetLiBaoMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iID = 0;
  int32_t iPropID = 0;
  int32_t iPropNum = 0;

  void Fields(auto& io) { io(msgHeadInfo, iID, iPropID, iPropNum); }
};

// Has the fields of FdJoinRoomRes in the same order but without GameRules, so neither can be read
// as the other: ErrorMsg begins here where GameRules begins there.
struct FdCreateRoomRes {
  net::MsgHeadDef msgHeadInfo;
  int32_t ErrorType = 0;
  int32_t RoomCode = 0;
  int32_t Padding = 0;
  int64_t FdGameNum = 0;
  std::string ErrorMsg;

  void Fields(auto& io) { io(msgHeadInfo, ErrorType, RoomCode, Padding, FdGameNum, ErrorMsg); }
};

}  // namespace framework

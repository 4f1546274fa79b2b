// The messages that every seated table game shares. A server may include this on its own.
//
// `cTableNumExtra` and `cServerTablePos` count seats from 1, with 0 for none; chat positions count from 0.
#pragma once

#include "framework/protocol/session_records.h"

namespace framework {

struct AG_FactoryMessage : FactoryMessage {
  static constexpr int GAME_INFO_RES_MSG = 40961;
  static constexpr int GAME_PLAYER_INFO_MSG = 40962;
  static constexpr int GAME_LEAVE_TABLE_REQ_MSG = 40963;
  static constexpr int GAME_LEAVE_TABLE_MSG = 40964;
  static constexpr int GAME_READY_REQ_MSG = 40965;
  static constexpr int GAME_READY_NOTICE_MSG = 40966;
  static constexpr int GAME_AGAIN_LOGIN_MSG = 40967;
  static constexpr int GAME_SIT_DOWN_REQ_MSG = 40968;
  static constexpr int GAME_SIT_DOWN_RES_MSG = 40969;
  static constexpr int GAME_FACE_CHAT_MSG = 40972;
  static constexpr int GAME_TUO_GAN_MSG = 40974;
  static constexpr int GAME_UPDATE_LV_NOTICE = 57367;
  static constexpr int GAME_REFRESH_USERINFO = 57368;
};

// The values of single fields. They are plain numbers, since the wire may bring any other.

/// Of GameInfoResDef::ResType.
struct GameInfoNotifyType {
  enum : int8_t { Normal, ReConnected, SitDown };
};

/// Of GameSitDownResDef::Result.
struct SitDownStatus {
  enum : int8_t { Success, Watch, StandUp };
};

/// Of FaceChatMsgDef::ChatType.
struct GameChatType {
  enum : int8_t { Txt, Quick, Emoji, PlayerDetailEmoji };
};

/// Of `iLeaveState`.
struct LeaveState {
  enum : int32_t { BackAgain = -1, Left, DroppedOut, ChangeTable, TableCleared, Exit = 10, StandUp = 99 };
};

/// A game may put fields of its own behind it.
struct GameInfoResDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t ResType = GameInfoNotifyType::Normal;
  int8_t MinStartNum = 0;
  int16_t Padding = 0;
  int32_t BasePoint = 0;
  int32_t SendCardTime = 0;  ///< Seconds for a turn.
  int32_t MaxTimeoutCount = 0;

  void Fields(auto& io) { io(msgHeadInfo, ResType, MinStartNum, Padding, BasePoint, SendCardTime, MaxTimeoutCount); }
};

/// A game may put fields of its own behind it.
struct ClientPlayerInfoDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t UserID = 0;
  std::string szUserName;
  std::string szNickName;
  std::string szShowUrl;
  std::string szIP;
  int32_t Padding1 = 0;
  int64_t liMoney = 0;
  int32_t nowExp = 0;
  int32_t iWinNum = 0;
  int32_t iAllNum = 0;
  int8_t cServerTablePos = 0;
  int8_t cSexType = 0;
  int8_t cIfReady = 0;
  int8_t cIfDis = 0;  ///< 1 while disconnected.
  int32_t timeoutCount = 0;

  void Fields(auto& io) {
    io(msgHeadInfo, UserID, net::Fixed<32>(szUserName), net::Fixed<32>(szNickName), net::Fixed<200>(szShowUrl),
       net::Fixed<20>(szIP), Padding1, liMoney, nowExp, iWinNum, iAllNum, cServerTablePos, cSexType, cIfReady, cIfDis,
       timeoutCount);
  }
};

struct PlayerLeaveTableReqDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iLeaveState = 0;

  void Fields(auto& io) { io(msgHeadInfo, iLeaveState); }
};

struct PlayerLeaveTableNoticeDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iLeaveState = 0;
  int32_t iUserID = 0;
  int8_t cTableNumExtra = 0;

  void Fields(auto& io) { io(msgHeadInfo, iLeaveState, iUserID, cTableNumExtra); }
};

struct GamePlayerReadyNoticeDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t cTableNumExtra = 0;

  void Fields(auto& io) { io(msgHeadInfo, cTableNumExtra); }
};

/// Asks for a seat; -1 takes any.
struct GameSitDownReqDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t TableID = 0;
  int32_t TableNumExtra = -1;
  int32_t iCheckCode = 0;

  void Fields(auto& io) { io(msgHeadInfo, TableID, TableNumExtra, iCheckCode); }
};

struct GameSitDownResDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t Result = SitDownStatus::Success;
  int8_t TableNumExtra = 0;
  int16_t Padding1 = 0;
  int32_t TableID = 0;

  void Fields(auto& io) { io(msgHeadInfo, Result, TableNumExtra, Padding1, TableID); }
};

struct FaceChatMsgDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t SenderPos = 0;
  int8_t ChatType = GameChatType::Txt;
  int8_t ChatIndex = 0;
  int8_t ReceiverPos = 0;
  std::string Content;
  std::string IconUrl;
  int32_t UserID = 0;

  void Fields(auto& io) {
    io(msgHeadInfo, SenderPos, ChatType, ChatIndex, ReceiverPos, net::Fixed<256>(Content), net::Fixed<200>(IconUrl),
       UserID);
  }
};

/// Asks the server to play in the player's place, or to stop that.
struct PlayerTuoguanDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t cTableNumExtra = 0;
  int8_t cIfTuoGuan = 0;

  void Fields(auto& io) { io(msgHeadInfo, cTableNumExtra, cIfTuoGuan); }
};

struct RefreshUserInfoReqDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iType = 0;

  void Fields(auto& io) { io(msgHeadInfo, iType); }
};

struct RefreshUserInfoResDef {
  net::MsgHeadDef msgHeadInfo;
  int32_t iType = 0;
  int32_t iUserID = 0;
  int32_t Padding1 = 0;
  int64_t liMoney = 0;
  int64_t liYBNum = 0;

  void Fields(auto& io) { io(msgHeadInfo, iType, iUserID, Padding1, liMoney, liYBNum); }
};

struct PlayerUpdateLvdDef {
  net::MsgHeadDef msgHeadInfo;
  float fNowExp = 0;
  int32_t iAwardMoney = 0;
  int8_t cType = 0;
  std::array<int8_t, 3> cBuff{};

  void Fields(auto& io) { io(msgHeadInfo, fNowExp, iAwardMoney, cType, cBuff); }
};

/// The form in which some games read their chat.
struct GameChatInfoDef {
  net::MsgHeadDef msgHeadInfo;
  int8_t cTableNumExtra = 0;
  int8_t cChatType = 0;
  int8_t cIndex = 0;
  std::string szContent;

  void Fields(auto& io) { io(msgHeadInfo, cTableNumExtra, cChatType, cIndex, net::Fixed<256>(szContent)); }
};

}  // namespace framework

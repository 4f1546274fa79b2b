// The requests of a seated game, and the lock on its incoming messages.
#pragma once

#include "framework/protocol/table_records.h"
#include "framework/session/base_game_send_msg.h"
#include "net/transport/dispatcher_util.h"

namespace framework {

/// A game derives its sender from this and installs it before the link comes up.
class AG_SendMsg : public BaseGameSendMsg {
 public:
  /// Empty until one is installed.
  static Ref<AG_SendMsg> GetInstance();
  static void SetInstance(std::shared_ptr<AG_SendMsg> sender);
  static void DestoryInstance() { SetInstance(nullptr); }

  /// The transport that all of the below use.
  void SetDefaultSendMsgKey(std::string key) { m_strDefaultSendMsgKey = std::move(key); }
  /// Holds back ordinary messages, as during an animation. One unlock ends any number of locks.
  void LockMsg() const { net::DispatcherUtil::LockMsg(m_strDefaultSendMsgKey); }
  void UnLockMsg() const { net::DispatcherUtil::UnLockMsg(m_strDefaultSendMsgKey); }

  /// By default any table and any seat.
  void SendSitReq(int tableId = 0, int serverSeat = -1) const;
  void SendReadyReq() const;
  void SendLeaveTableReq(int leaveState) const;
  void SendRefreshUserInfo(int type) const;
  void SendFaceChatReq(int faceIndex) const;
  void SendQuickChatReq(int soundIndex, const std::string& text) const;
  /// Throws a prop; only from a seat, and only at somebody else.
  void SendFaceAniReq(int faceId, int targetLocalSeat) const;
  void SendTuoGuanReq(int flag) const;
  void SendTestNetReq(int type, int delay) const;
  void SendCommonKeepAliveMsg() const { BaseGameSendMsg::SendCommonKeepAliveMsg(m_strDefaultSendMsgKey); }

 protected:
  /// `message` is a record, a RecordList or Bytes.
  void Send(int msgType, const auto& message) const {
    net::DispatcherUtil::SendMsg(msgType, message, m_strDefaultSendMsgKey);
  }

  std::map<int, int64_t> m_dicLastSendTime;  ///< For a game that limits how often it sends a type.
  std::string m_strDefaultSendMsgKey;
};

}  // namespace framework

// The protocol side of a session with the game server: authentication, keep-alive, link test, kick-out and redirect.
#pragma once

#include "framework/session/session_link.h"
#include "framework/session/session_notices.h"
#include "net/transport/receivers.h"

namespace framework {

/// Its transport is the one under the scene's main key. A game's command passes on what it does not handle.
class BaseGameLogicCommand : public Component,
                             public net::IGameLogicCommand,
                             protected SessionNotices,
                             protected SessionLink {
 public:
  void CheckNetMsg(int msgType, ByteView msg) override { CheckSessionRecord(msgType, msg); }
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) override;
  void UpdateFiftyMs() override;

  /// Probes whenever more than `seconds` have passed, and gives up as it sends the `maxCount`th without an answer.
  /// Does nothing unless the seconds are above 0.5 and the count above 0.
  virtual void StartNetTest(float seconds, int maxCount);
  virtual void StopNetTest();

  /// Closes the main and the second connection, where they are open.
  virtual void CloseConnect();
  /// Opens them again, where they are closed.
  virtual void ChangeConnect();
  /// Moves the main connection to the scene's address, open or not.
  void ConnectToChildServer();

 protected:
  /// Names the messages that arrive even while the transport is locked.
  virtual void AddNoLockMsgType();
  virtual void OnNetTestAnswered(int64_t /*milliseconds*/) {}
  /// The test has stopped.
  virtual void OnNetTestFailed() { CloseConnect(); }
  void HandleServiceReloadNotice() override;

  static void ExemptFromLock(int msgType);

 private:
  void HandleAuthenRes(const AuthenResDef& answer);
  void HandleRedirect(ByteView msg);
  void HandleCreateRoomRes(const FdCreateRoomRes& result);
  void HandleNetTest(const NetWorkTestDef& echo);
  void ProbeIfDue();

  int64_t m_iTestNetSendTime = 0;  ///< UTC milliseconds, as is the next.
  int64_t m_iTestNetGetTime = 0;
  float m_fTestNetTime = 0;  ///< Seconds between probes; 0 while there is no test.
  int m_iTestNetCount = 0;   ///< Probes since the last answer.
  int m_iKickMaxCount = 0;
};

}  // namespace framework

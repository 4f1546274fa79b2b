// What a session's command and its mediator are both told.
#pragma once

#include "framework/prelude.h"
#include "framework/protocol/session_records.h"

namespace framework {

class SessionNotices {
 protected:
  ~SessionNotices() = default;

  /// The server has admitted the player.
  virtual void CallBackAuthenResOK() {}
  virtual void CallBackHandleActiveMoney(int /*type*/, int /*activityNum*/) {}
  /// The message is an ActGameBaseTaskInfoMsgDef.
  virtual void CallBackHandleActGameBaseTaskInfo(ByteView /*message*/) {}
  virtual void CallBackHandleActGameBaseTaskTips(int /*state*/, const std::string& /*tips*/) {}
  /// The server is being replaced, and a game may want to reconnect.
  virtual void HandleServiceReloadNotice() = 0;

  /// Passes a notice to its hook. False for any other message.
  bool HandleNotice(int msgType, ByteView msg);
  /// Throws FormatError for a session message, or a notice, that is not whole.
  static void CheckSessionRecord(int msgType, ByteView msg);
};

}  // namespace framework

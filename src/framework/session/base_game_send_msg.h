// The requests that keep a session with the game server.
#pragma once

#include "framework/prelude.h"
#include "framework/protocol/session_records.h"

namespace framework {

/// `key` names the transport.
class BaseGameSendMsg : public Object {
 public:
  /// Throws Error, and sends nothing, when the start record's game is none of the module's.
  static void SendAuthenReq(const std::string& key);
  static void SendCommonKeepAliveMsg(const std::string& key);
  static void SendTestNetReq(const std::string& key, int type);

  /// What the authentication says of the client's version; set them before connecting.
  static void ResetGameStrVersion(std::string version);
  static void ResetGameSelfVersion(int version);
  static int MappingLanguage2ServerFlag();
};

}  // namespace framework

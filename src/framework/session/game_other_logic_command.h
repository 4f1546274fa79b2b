// The command of a scene's second connection, which it only authenticates and keeps alive.
#pragma once

#include "framework/session/session_link.h"
#include "net/transport/receivers.h"

namespace framework {

class GameOtherLogicCommand : public Object, public net::IGameLogicCommand, private SessionLink {
 public:
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) override;
  void UpdateFiftyMs() override;
};

}  // namespace framework

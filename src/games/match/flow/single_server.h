// A server for the offline transport, which admits the player and seats no game.
#pragma once

#include "games/prelude.h"
#include "net/transport/single_dispatcher.h"

namespace games::match {

class SingleServer : public IVirtualServer {
 public:
  void HandleNetMsg(int msgType, ByteView msg) override;
  void RegisterQueueData(MsgQueue& messages, MsgQueue&, StatusQueue&) override { m_messages = &messages; }

 protected:
  SingleServer(const char* name, int turnSeconds, int timeOutLimit)
      : m_name(name), m_turnSeconds(turnSeconds), m_timeOutLimit(timeOutLimit) {}

 private:
  void HandleAuthenReq(ByteView msg);

  const char* m_name;
  int m_turnSeconds;
  int m_timeOutLimit;
  MsgQueue* m_messages = nullptr;
};

}  // namespace games::match

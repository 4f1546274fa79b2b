// Stubs that answer the sample login and the sample lobby with fixed data, inside the process.
#pragma once

#include "lobby/prelude.h"
#include "net/transport/single_dispatcher.h"

namespace lobby {

/// A component of the scene that it serves. A request that a stub does not know is logged, and never answered.
class OfflineServer : public Component, public IVirtualServer {
 public:
  void RegisterQueueData(MsgQueue& queMsg, MsgQueue&, StatusQueue&) override { m_queMsg = &queMsg; }
  void SendMsgToClient(int iMsgType, Bytes pMsg) { m_queMsg->Push({iMsgType, std::move(pMsg)}); }

  /// For the offline transport, which may outlive the component: a request that comes after it is dropped.
  static std::shared_ptr<IVirtualServer> Reach(Ref<OfflineServer> server);

  static void Describe(Type<OfflineServer>& type) { type.Base<Component>(); }

 private:
  MsgQueue* m_queMsg = nullptr;
};

class LoginLogic : public OfflineServer {
 public:
  void HandleNetMsg(int iMsgType, ByteView pMsg) override;

  // Of the one game server that it lists; 127.0.0.1 by default
  int32_t serverAddress = 0x0100007F;
  int32_t secondServerAddress = 0x0100007F;

  static void Describe(Type<LoginLogic>& type) {
    type.Base<OfflineServer>()
        .Field("serverAddress", &LoginLogic::serverAddress)
        .Field("secondServerAddress", &LoginLogic::secondServerAddress);
  }
};

class LobbyLogic : public OfflineServer {
 public:
  void HandleNetMsg(int iMsgType, ByteView pMsg) override;

  static void Describe(Type<LobbyLogic>& type) { type.Base<OfflineServer>(); }
};

}  // namespace lobby

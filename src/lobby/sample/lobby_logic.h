// The sample lobby's receivers: the command chooses the server to enter, and the mediator lets the player in or not.
#pragma once

#include "lobby/sample/lobby_panels.h"
#include "net/transport/receivers.h"

namespace lobby {

class LobbyLogicCommand : public Component, public IGameLogicCommand {
 public:
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void UpdateFiftyMs() override {}
};

class LobbyLogicMediator : public Object, public IGameLogicMediator {
 public:
  static LobbyLogicMediator& GetInstance() { return Service<LobbyLogicMediator>(); }

  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void UpdateFiftyMs() override {}
  static void QuitLobby();

  Ref<LobbyPanel> lobbyPanel;
  Ref<RoomPanel> roomPanel;
};

}  // namespace lobby

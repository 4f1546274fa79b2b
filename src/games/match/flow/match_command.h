// The protocol side of a match, which hears every message before the controller does.
#pragma once

#include "framework/table/ag_logic_command.h"
#include "games/prelude.h"
#include "net/login/answers.h"

namespace games::match {

class MatchCommand : public AG_LogicCommand {
 public:
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  /// Also calls off a reconnect that is pending.
  void CloseConnect() override;

 private:
  void OtherPlayerDisconnect(int localSeat) override;
  void OtherPlayerAgainBack(int localSeat) override;
  void TryConnet();

  Job m_reconnect;
};

/// Hands the login server's answer about relief to the controller.
class MatchHttpCommand : public IGameLogicCommand {
 public:
  /// What an answer to the request for relief grants; nothing when it refuses. Throws FormatError when it is not whole.
  static GetReliefRes ReadRelief(ByteView answer);

  void CheckNetMsg(int msgType, ByteView msg) override;
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void UpdateFiftyMs() override {}
};

}  // namespace games::match

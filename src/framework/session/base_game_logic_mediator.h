// What the player sees of a session with the game server: the boxes that tell why it has ended.
#pragma once

#include "framework/session/session_notices.h"
#include "net/transport/receivers.h"

namespace framework {

/// A game's mediator passes on what it does not handle.
class BaseGameLogicMediator : public Object, public net::IGameLogicMediator, protected SessionNotices {
 public:
  void CheckNetMsg(int msgType, ByteView msg) override { CheckSessionRecord(msgType, msg); }
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) override;
  void UpdateFiftyMs() override {}

  /// Leaves the module.
  virtual void QuitGame() {}
  /// Leaves it for the host's login.
  virtual void QuitGameToLogin() {}

 protected:
  void HandleServiceReloadNotice() override;

 private:
  using WayOut = void (BaseGameLogicMediator::*)();

  void ShowAuthenRes(const AuthenResDef& answer);
  void ShowKickOut(const CommonClientResDef& kick);
  void ShowRedirect(const CenterServerResDef& redirect);
  /// A timed warning that ends the game.
  void WarnAndLeave(const std::string& text, WayOut wayOut = &BaseGameLogicMediator::QuitGame);
};

}  // namespace framework

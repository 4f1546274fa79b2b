// The sample login's receivers. Unattended they ask for the configuration (3), register the start (1) and check the
// version (2); a sign-in (6 or 88) is followed by the profile (7) and the rooms (8).
#pragma once

#include "lobby/login_server.h"
#include "lobby/sample/login_panels.h"

namespace lobby {

class Answer;

/// Sends the requests and stores the answers.
class LoginLogicCommand : public Component, public IGameLogicCommand {
 public:
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void UpdateFiftyMs() override {}

 private:
  void Take(int msgType, Answer answer);
  void SendAccountLogin(const AccountAndDigest& account);
  void TakeAccountLogin(const UserIDPwdLoginResDef& answer);

  std::string m_digestOnTrial;  ///< Remembered once the server has accepted it.
};

/// Drives the panels and boxes, from what the command has just stored.
class LoginLogicMediator : public Object, public IGameLogicMediator {
 public:
  static LoginLogicMediator& GetInstance() { return Service<LoginLogicMediator>(); }

  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void UpdateFiftyMs() override {}

  Ref<LoginPanel> loginPanel;
  Ref<AccountPanel> accountPanel;

 private:
  void OfferUpdateOrSignIn();

  bool m_bFirstLogin = true;  ///< Only the process's first visit signs in by itself.
};

}  // namespace lobby

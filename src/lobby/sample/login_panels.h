// The sample login's two panels. They only send inside messages.
#pragma once

#include "engine/canvas/controls/text_input.h"
#include "framework/panels/base_panel.h"
#include "lobby/prelude.h"

namespace lobby {

/// The content of "accountLogin": the user id as typed, and the password's digest.
using AccountAndDigest = std::array<std::string, 2>;

class LoginPanel : public BasePanel {
 public:
  void OnClick(Ref<SceneObject> button) override;
  static void Describe(Type<LoginPanel>& type);

 private:
  void OnFirstFrame() override { RegisterButtonClick(); }

  Ref<Button> btnIDLogin, btnGuestLogin;
};

class AccountPanel : public BasePanel {
 public:
  void OnClick(Ref<SceneObject> button) override;
  static void Describe(Type<AccountPanel>& type);

 private:
  void OnCreate() override { RegisterButtonClick(); }
  void OnFirstFrame() override { ShowUI(false); }

  Ref<TextInput> inputUserID, inputPassword;
  Ref<Button> btnClose, btnLogin;
};

}  // namespace lobby

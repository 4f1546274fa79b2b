#include "lobby/sample/login_panels.h"

#include "engine/core/text/unicode.h"
#include "framework/config/game_define.h"
#include "lobby/sample/sample_scene.h"
#include "lobby/screens.h"
#include "net/util/tools.h"

namespace lobby {
namespace {

constexpr size_t kFewestCharacters = 4;

bool IsLongEnough(const std::string& text) { return ToCodePoints(text).size() >= kFewestCharacters; }

}  // namespace

void LoginPanel::OnClick(Ref<SceneObject> button) {
  PlayClick();
  InsideMsgUtil::SendInsideMsg(IsOf(button, btnIDLogin) ? GameDefine::AccountLogin : GameDefine::GuestLogin);
}

void LoginPanel::Describe(Type<LoginPanel>& type) {
  type.Base<BasePanel>()
      .Field("btnIDLogin", &LoginPanel::btnIDLogin)
      .Field("btnGuestLogin", &LoginPanel::btnGuestLogin);
}

void AccountPanel::OnClick(Ref<SceneObject> button) {
  PlayClick();
  if (IsOf(button, btnClose)) return ShowUI(false);
  const std::string userId = inputUserID->GetText(), password = inputPassword->GetText();
  if (!IsLongEnough(userId) || !IsLongEnough(password)) return;
  InsideMsgUtil::SendInsideMsg(GameDefine::AccountLogin, AccountAndDigest{userId, Tools::StrToMD5(password)});
}

void AccountPanel::Describe(Type<AccountPanel>& type) {
  type.Base<BasePanel>()
      .Field("inputUserID", &AccountPanel::inputUserID)
      .Field("inputPassword", &AccountPanel::inputPassword)
      .Field("btnClose", &AccountPanel::btnClose)
      .Field("btnLogin", &AccountPanel::btnLogin);
}

}  // namespace lobby

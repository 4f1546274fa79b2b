/*
 * Fills the update prompt with a message and a set of buttons, and passes the user's choice on to
 * HUr. A caller first picks one of the SetShow methods, which all go through Offer, and then shows
 * the window. A choice made in SetUpdateStateAndHide lands in HUr's confirm state, which the
 * waiting prompt routine reads.
 */
#include "launcher/update/confirm_update_window.h"

#include "content/settings/init_lang_util.h"
#include "platform/native/native_helper.h"

namespace launcher {

using content::InitLangUtil;

void UIConfirmUpdateWindow::OnCreate() {
  BaseWindow::OnCreate();
  // Registering here is what lets Get find the window. It has to exist before the first prompt, so
  // it is created with its root hidden.
  framework::Registered<UIConfirmUpdateWindow>() = this;
  mRoot->SetActive(false);
}

void UIConfirmUpdateWindow::OnDestroy() {
  BaseWindow::OnDestroy();
  // Without this, Get would go on handing out a window that is gone.
  framework::Registered<UIConfirmUpdateWindow>() = nullptr;
}

void UIConfirmUpdateWindow::OnShow() {
  mRoot->SetActive(true);
  BaseWindow::OnShow();
  // Sets the scroll again on each showing, so a position left over from an earlier message does
  // not carry over.
  mScrollVertical->SetValue(1);
}

void UIConfirmUpdateWindow::ActivateBtns(bool b) {
  for (const auto& button : {mForceBtn, mOkBtn, mSkipBtn, mUpdateAppBtn, mNoPermissionBtn}) button->SetActive(b);
}

// All five buttons go off first, since the one window serves every prompt and would otherwise keep
// buttons of the last one.
void UIConfirmUpdateWindow::Offer(const std::string& message, const std::vector<Ref<SceneObject>>& buttons) {
  ActivateBtns(false);
  for (const auto& button : buttons) button->SetActive(true);
  mText->SetText(message);
}

// Needs a live HUr whose size check has ended, as the size goes into the message: 5242880 bytes
// are passed on as 5.
void UIConfirmUpdateWindow::SetShowForceUpdate(bool b, const std::optional<std::string>& info) {
  Offer(InitLangUtil::GetHUTip(Megabytes(HUr::Get()->GetDownloadSize())) + info.value_or(""),
        b ? std::vector{mForceBtn} : std::vector{mOkBtn, mSkipBtn});
}

void UIConfirmUpdateWindow::SetShowForceAppUpdate() { Offer(InitLangUtil::GetForceAppUpdateTip(), {mUpdateAppBtn}); }

void UIConfirmUpdateWindow::SetShowNewAppNotice(const std::string& version, const std::optional<std::string>& info) {
  Offer(InitLangUtil::GetNewAppTip(version) + info.value_or(""), {mOkBtn, mSkipBtn});
}

void UIConfirmUpdateWindow::SetShowNoPermission(const std::string& info, const std::string& url) {
  // Kept for OnOpenDownload, which runs later and takes no argument.
  mDownloadUrl = url;
  Offer(info, {mNoPermissionBtn});
}

void UIConfirmUpdateWindow::OnForce() {
  SetUpdateStateAndHide(HUr::EConfirmUpdate::Force);
  OnUpdateApp();
}

void UIConfirmUpdateWindow::OnUpdateApp() {
  if (const Ref<HUr> updater = HUr::Get()) updater->NaviToAppUpdate();
}

void UIConfirmUpdateWindow::OnOpenDownload() { platform::NativeHelper::Get()->OpenUrl(mDownloadUrl); }

// Any state but None ends the wait in GUIHUr::AwaitAnswer. The window hides even when there is no
// updater to tell.
void UIConfirmUpdateWindow::SetUpdateStateAndHide(HUr::EConfirmUpdate state) {
  if (const Ref<HUr> updater = HUr::Get()) updater->SetConfirmUpdate(state);
  Hide();
}

void UIConfirmUpdateWindow::Describe(Type<UIConfirmUpdateWindow>& type) {
  using Self = UIConfirmUpdateWindow;
  type.Base<BaseWindow>()
      .Static("Get", &Get)
      .Field("mRoot", &Self::mRoot)
      .Field("mText", &Self::mText)
      .Field("mScrollVertical", &Self::mScrollVertical)
      .Field("mForceBtn", &Self::mForceBtn)
      .Field("mOkBtn", &Self::mOkBtn)
      .Field("mSkipBtn", &Self::mSkipBtn)
      .Field("mUpdateAppBtn", &Self::mUpdateAppBtn)
      .Field("mNoPermissionBtn", &Self::mNoPermissionBtn)
      .Method("SetShowForceUpdate", &Self::SetShowForceUpdate, {nullptr})
      .Method("SetShowNewAppNotice", &Self::SetShowNewAppNotice, {nullptr})
      .Method("SetShowForceAppUpdate", &Self::SetShowForceAppUpdate)
      .Method("SetShowNoPermission", &Self::SetShowNoPermission)
      .Method("ActivateBtns", &Self::ActivateBtns)
      .Method("OnConfirm", &Self::OnConfirm)
      .Method("OnSkip", &Self::OnSkip)
      .Method("OnForce", &Self::OnForce)
      .Method("OnUpdateApp", &Self::OnUpdateApp)
      .Method("OnOpenDownload", &Self::OnOpenDownload)
      .Method("SetUpdateStateAndHide", &Self::SetUpdateStateAndHide);
}

}  // namespace launcher

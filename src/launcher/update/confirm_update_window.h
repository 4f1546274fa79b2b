// The window that asks before an update, of the content or of the app.
#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text/text.h"
#include "launcher/update/hur.h"
#include "ui/windows/base_window.h"

namespace launcher {

class UIConfirmUpdateWindow : public ui::BaseWindow {
 public:
  /// The live one, if any.
  static Ref<UIConfirmUpdateWindow> Get() { return framework::Registered<UIConfirmUpdateWindow>(); }

  // Each of these four sets the message and the buttons. `info` follows the message directly.

  /// Asks for the content's download, which with `b` cannot be skipped.
  void SetShowForceUpdate(bool b, const std::optional<std::string>& info = {});
  void SetShowForceAppUpdate();
  void SetShowNewAppNotice(const std::string& version, const std::optional<std::string>& info = {});
  void SetShowNoPermission(const std::string& info, const std::string& url);
  void ActivateBtns(bool b);

  void OnConfirm() { SetUpdateStateAndHide(HUr::EConfirmUpdate::Yes); }
  void OnSkip() { SetUpdateStateAndHide(HUr::EConfirmUpdate::Skip); }
  void OnForce();
  void OnUpdateApp();
  void OnOpenDownload();
  void SetUpdateStateAndHide(HUr::EConfirmUpdate state);

  void OnShow() override;

  static void Describe(Type<UIConfirmUpdateWindow>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Offer(const std::string& message, const std::vector<Ref<SceneObject>>& buttons);

  Ref<SceneObject> mRoot;
  Ref<Text> mText;
  Ref<ScrollBar> mScrollVertical;
  Ref<SceneObject> mForceBtn, mOkBtn, mSkipBtn, mUpdateAppBtn, mNoPermissionBtn;
  std::string mDownloadUrl;
};

}  // namespace launcher

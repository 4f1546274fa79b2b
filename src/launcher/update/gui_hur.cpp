/*
 * Puts a window in front of the decisions that the base class takes by itself. A prompt fills the
 * confirm window, shows it and polls the confirm state until the user has answered. Moving to a
 * new app goes by channel: a link, a download after an install permission, or a request to the
 * native side.
 */
#include "launcher/update/gui_hur.h"

#include "content/packages/file_system.h"
#include "content/settings/app_settings.h"
#include "content/settings/init_lang_util.h"
#include "engine/core/text/strings.h"
#include "launcher/start/game_starter.h"
#include "launcher/update/confirm_update_window.h"
#include "platform/native/native_helper.h"
#include "ui/windows/window_manager.h"

namespace launcher {
namespace {

using content::AppSettings;
using content::FileSystem;
using platform::NativeHelper;

constexpr float kAnswerPollSeconds = 1;

Ref<UIConfirmUpdateWindow> ConfirmWindow() {
  if (const auto window = UIConfirmUpdateWindow::Get()) return window;
  throw Error("no confirm window!");
}

}  // namespace

void GUIHUr::ShowForceUpdateAppTip() {
  ConfirmWindow()->SetShowForceAppUpdate();
  ConfirmWindow()->Show();
}

Routine GUIHUr::CoWaitForUpdateAppConfirm() {
  ConfirmWindow()->SetShowNewAppNotice(GetLatestFullVersion(), GetNewVersionInfoText());
  co_await AwaitAnswer();
}

Routine GUIHUr::CoWaitForConfirm() {
  ConfirmWindow()->SetShowForceUpdate(FileSystem::Get().IsForceUpdate(), GetNewVersionInfoText());
  co_await AwaitAnswer();
}

// Expects the window to be filled already. The state is looked at once a second, so the routine
// may end up to a second after the click, and a state other than None ends it without waiting.
Routine GUIHUr::AwaitAnswer() {
  ConfirmWindow()->Show();
  for (const Ref self(this); self->GetConfirmUpdate() == EConfirmUpdate::None;) co_await Seconds(kAnswerPollSeconds);
}

void GUIHUr::NaviToAppUpdate() {
  // Outside the editor a blank address stops here, before the stage is touched.
  if (IsBlank(GetDownloadUrl()) && !AppSettings::IsEditor()) return Log::Error("not download url found");
  if (const auto starter = GameStarter::Get()) starter->SetStage(GameStarter::EStartStage::Invalid);

  if (AppSettings::IsGoogle()) {
    NativeHelper::Get()->OpenUrl(GetDownloadUrl());
  } else if (AppSettings::IsOfficial()) {
    StartRoutine(CoWaitForPermissionInstall(GetDownloadUrl()));
  } else if (AppSettings::IsHM()) {
    NativeHelper::Get()->RequestHMUpdate(FileSystem::Get().IsForceUpdate());
  }
}

// The address is taken by value because the routine runs on across frames, after the caller's
// argument may be gone.
Routine GUIHUr::CoWaitForPermissionInstall(std::string url) {
  using enum NativeHelper::EInstallPermission;
  // Fetched before the request, so that a missing window throws before the user is asked for a
  // permission.
  const Ref<UIConfirmUpdateWindow> window = ConfirmWindow();
  const Ref<NativeHelper> bridge = NativeHelper::Get();
  Log::Info("permission requesting");
  bridge->RequestInstallPermission();
  while (bridge->GetEInstallPermission() == Requesting) co_await NextFrame();

  if (bridge->GetEInstallPermission() == Granted) {
    Log::Info("获得安装权限");
    ui::WindowManager::Get()->ShowWindowAsync(sDownloadWinName);
    bridge->DownLoadApK(url);
  } else {
    // Any result other than Granted ends here, with a button that opens the official link instead
    // of a download.
    window->SetShowNoPermission(content::InitLangUtil::GetToOfficialWebsiteTip(), AppSettings::sOfficialLink());
    window->Show();
    Log::Info("未取得安装权限");
  }
}

}  // namespace launcher

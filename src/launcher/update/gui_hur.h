// The hot update with its windows.
#pragma once

#include "launcher/update/hur.h"

namespace launcher {

/// Each prompt throws unless a UIConfirmUpdateWindow has been loaded.
class GUIHUr : public HUr {
 public:
  static constexpr char sDownloadWinName[] = "UIWindow/UIDownloadApkWindow/UIDownloadApkWindow";

  /// The window then offers nothing but the update.
  void ShowForceUpdateAppTip() override;
  Routine CoWaitForUpdateAppConfirm() override;
  Routine CoWaitForConfirm() override;
  void NaviToAppUpdate() override;

 private:
  Routine AwaitAnswer();
  Routine CoWaitForPermissionInstall(std::string url);
};

}  // namespace launcher

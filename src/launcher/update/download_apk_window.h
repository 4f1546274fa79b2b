// The window that follows the native side's download of a new app.
#pragma once

#include "engine/canvas/text/text.h"
#include "launcher/prelude.h"
#include "ui/widgets/progress_bar.h"
#include "ui/windows/base_window.h"

namespace launcher {

/// The bar moves at the measured speed, and never passes the last report.
class UIDownloadApkWindow : public ui::BaseWindow {
 public:
  /// In bytes. A report that goes backward is ignored.
  void UpdateProgress(int64_t total, int64_t cur);

  static void Describe(Type<UIDownloadApkWindow>& type);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override { SmoothIncrease(); }
  void SmoothIncrease();

  Ref<ui::UIProgressBar> mBar;
  Ref<Text> mTipText;
  float mSmoothSpeed = 0.05f;  ///< Of the whole, each second.
  float mNextProgress = 0, mCurProgress = 0;
  double mUpdatedTime = 0;
};

}  // namespace launcher

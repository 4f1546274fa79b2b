/*
 * Turns the native side's byte counts into a text and a smoothly moving bar. UpdateProgress stores
 * the target fraction and the speed, and SmoothIncrease moves the bar toward that target on each
 * update.
 */
#include "launcher/update/download_apk_window.h"

#include "content/settings/init_lang_util.h"
#include "engine/core/text/format.h"
#include "launcher/update/hur.h"
#include "platform/native/native_helper.h"

namespace launcher {
namespace {

constexpr float sKb = 1024;

}  // namespace

void UIDownloadApkWindow::OnFirstFrame() {
  if (const auto bridge = platform::NativeHelper::Get()) {
    bridge->onDownloadProgressChange.Add(this, &UIDownloadApkWindow::UpdateProgress);
  }
  mTipText->SetText(content::InitLangUtil::GetLoadingTip());
}

void UIDownloadApkWindow::UpdateProgress(int64_t total, int64_t cur) {
  // A total of 0 would make the division below meaningless.
  if (total == 0) return;
  const float fraction = std::min(1.f, static_cast<float>(cur) / static_cast<float>(total));
  if (fraction < mNextProgress) return;

  const double now = Clock::Real();
  // Going from 0.2 to 0.3 in 2 seconds gives 0.05 of the whole per second. The test on the time
  // keeps the divisor above zero.
  if (now > mUpdatedTime) mSmoothSpeed = static_cast<float>((fraction - mNextProgress) / (now - mUpdatedTime));
  mUpdatedTime = now;
  mNextProgress = fraction;
  mBar->SetText(Format("{0:N2}/{1:N2}MB({2:N2}KB/s)", Megabytes(std::min(cur, total)), Megabytes(total),
                       mSmoothSpeed * static_cast<float>(total) / sKb));
}

void UIDownloadApkWindow::SmoothIncrease() {
  if (mNextProgress <= mCurProgress) return;
  // The cap holds the bar at the last reported fraction until a further report raises it.
  mCurProgress = std::min(mCurProgress + mSmoothSpeed * Clock::Delta(), mNextProgress);
  mBar->SetProgress(mCurProgress);
}

void UIDownloadApkWindow::Describe(Type<UIDownloadApkWindow>& type) {
  using Self = UIDownloadApkWindow;
  type.Base<BaseWindow>()
      .Field("mBar", &Self::mBar)
      .Field("mTipText", &Self::mTipText)
      .Method("UpdateProgress", &Self::UpdateProgress);
}

}  // namespace launcher

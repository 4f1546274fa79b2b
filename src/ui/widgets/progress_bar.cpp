/*
 * Turns a progress from 0 to 1 into the left edge of the fill image. A value set before creation
 * is just stored, and OnCreate applies it once the fill has been stretched; later values move the
 * edge at once. Without a fill or a label, the calls that need one do nothing.
 */
#include "ui/widgets/progress_bar.h"

namespace ui {

void UIProgressBar::OnCreate() {
  if (!mFg) return;
  SetStrech(mFg->Frame());
  // A full bar is already right after the stretch.
  if (mProgress < 1) SetFgRectFill(mProgress);
}

void UIProgressBar::SetStrech(RectTransform& rect) {
  rect.SetAnchors(Vec2(1), Vec2(0));
  rect.SetPivot(Vec2(0.5f));
}

void UIProgressBar::SetProgress(float progress) {
  // Written so that a NaN fails the comparison and becomes 0.
  mProgress = progress > 0 ? std::min(progress, 1.f) : 0;
  if (IsCreated()) SetFgRectFill(mProgress);
}

void UIProgressBar::SetFgRectFill(float amount) {
  if (!mFg) return;
  RectTransform& rect = mFg->Frame();
  const Vec2 high = rect.HighCorner();
  // The high corner stays put and the low one moves. With high.x at 100, an amount of 1 puts the
  // low x at -100, 0.25 at 50 and 0 at 100, where the fill has no width.
  rect.SetCorners({high.x * (1 - 2 * amount), rect.LowCorner().y}, high);
}

void UIProgressBar::SetText(std::string text) {
  if (mLabel) mLabel->SetText(std::move(text));
}

void UIProgressBar::Describe(Type<UIProgressBar>& type) {
  using Self = UIProgressBar;
  type.Base<Component>()
      .Field("mLabel", &Self::mLabel)
      .Field("mBg", &Self::mBg)
      .Field("mFg", &Self::mFg)
      .Field("mProgress", &Self::GetProgress, &Self::SetProgress)
      .Method("SetText", &Self::SetText)
      .Method("SetProgress", &Self::SetProgress)
      .Method("GetProgress", &Self::GetProgress);
}

}  // namespace ui

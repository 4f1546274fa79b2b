// A bar that shows how far something has come, with a label.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "ui/prelude.h"

namespace ui {

/// It crosses the fill's anchors and moves its left edge, so the fill lies centred in a parent of no size, and that is
/// mirrored for a bar that grows to the right.
class UIProgressBar : public Component {
 public:
  Ref<Text> mLabel;
  Ref<Image> mBg, mFg;

  /// Kept from 0 to 1.
  void SetProgress(float progress);
  float GetProgress() const { return mProgress; }
  void SetText(std::string text);

  static void Describe(Type<UIProgressBar>& type);

 private:
  void OnCreate() override;
  static void SetStrech(RectTransform& rect);
  void SetFgRectFill(float amount);

  float mProgress = 1;
};

}  // namespace ui

// Components that fit a screen, once, to a display of another shape than it was designed for.
#pragma once

#include "engine/canvas/canvas.h"
#include "ui/prelude.h"

namespace ui {

/// Moves its object toward one side of a display that is longer than the design.
class UIStretch : public Component {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  Side side = Side::Center;
  int defaultScreenWidth = 1280, defaultScreenHeight = 720;
  float stretchWidthRate = 1, stretchHeightRate = 1;
  bool started = true;  ///< It moves in its first frame.

  /// Each call moves it again.
  void SetLocalPosition();

  static void Describe(Type<UIStretch>& type);

 private:
  void OnFirstFrame() override;
};

/// Grows the image on its object, in the design's shape, until it covers a longer display.
class UIAdaptation : public Component {
 public:
  enum class ScreenOrientation { Landscape, Portrait };

  ScreenOrientation screenOrientation = ScreenOrientation::Landscape;
  int designScreenWidth = 1560, designScreenHeight = 720;

  static void Describe(Type<UIAdaptation>& type);

 private:
  void OnFirstFrame() override;
};

/// The first two pass over what is inactive.
class UIRootTools {
 public:
  static void SetCanvasScaler(SceneObject& root, float width, float hight);
  static void SetCanvasRenderMode(SceneObject& root, CanvasSpace renderMode);
  static void SetLayer(SceneObject& root, int layer);

  static void Describe(Type<UIRootTools>& type);
};

}  // namespace ui

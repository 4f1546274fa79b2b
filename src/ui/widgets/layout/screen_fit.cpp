/*
 * Compares the shape of the display with that of the design and adjusts objects, images and
 * canvases to the difference. Both components do this in their first frame and act when the
 * display is longer than the design, while SetCanvasScaler changes the fit when it is less long.
 * All of them measure length through Aspect, and both sides of a comparison must use the same
 * orientation flag.
 */
#include "ui/widgets/layout/screen_fit.h"

#include "engine/canvas/image.h"
#include "engine/render/screen.h"

namespace ui {
namespace {

// Long side over short side for the given orientation, so a greater value means a longer screen.
float Aspect(Vec2 size, bool landscape) { return landscape ? size.x / size.y : size.y / size.x; }

}  // namespace

void UIStretch::OnFirstFrame() {
  // With started off, nothing moves until someone calls SetLocalPosition.
  if (started) SetLocalPosition();
}

void UIStretch::SetLocalPosition() {
  const int64_t width = Screen::Width(), height = Screen::Height();
  const int64_t designWidth = defaultScreenWidth, designHeight = defaultScreenHeight;
  const bool landscape = designWidth > designHeight;
  if (Aspect(Screen::Size(), landscape) < Aspect(Vec2(designWidth, designHeight), landscape)) return;

  // Multiplying before the whole-number division keeps the precision, and 64 bits leave room for
  // the products. A 1280x720 design on a 2400x1080 display gets 2400 * 720 / 1080 = 1600, so x has
  // (1600 - 1280) / 2 = 160 to spare, and Left at rate 1 moves by -160.
  const Vec2 room((width * designHeight / height - designWidth) / 2, (height * designWidth / width - designHeight) / 2);
  // Indexed by the value of Side, so the order must match that enum. A value below 0 acts as
  // BottomLeft, and one above 8 as Center, which does not move.
  const Vec2 ways[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {0, 0}};
  const Vec2 offset = ways[Clamp(static_cast<int>(side), 0, 8)] * room * Vec2(stretchWidthRate, stretchHeightRate);
  GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(offset, 0));
}

void UIStretch::Describe(Type<UIStretch>& type) {
  type.Base<Component>()
      .Field("side", &UIStretch::side)
      .Field("defaultScreenWidth", &UIStretch::defaultScreenWidth)
      .Field("defaultScreenHeight", &UIStretch::defaultScreenHeight)
      .Field("stretchWidthRate", &UIStretch::stretchWidthRate)
      .Field("stretchHeightRate", &UIStretch::stretchHeightRate)
      .Field("started", &UIStretch::started)
      .Method("SetLocalPosition", &UIStretch::SetLocalPosition);
}

void UIAdaptation::OnFirstFrame() {
  const Ref<Image> imageUI = Get<Image>();
  const Vec2 design(designScreenWidth, designScreenHeight);
  const bool landscape = screenOrientation == ScreenOrientation::Landscape;
  // The orientation comes from the field, not from the design's numbers. A 1560x720 design on a
  // 2400x1080 display grows by 2.222 / 2.167, about 1.026, to roughly 1600x738.
  const float growth = Aspect(Screen::Size(), landscape) / Aspect(design, landscape);
  if (imageUI && growth > 1) imageUI->Frame().SetSize(design * growth);
}

void UIAdaptation::Describe(Type<UIAdaptation>& type) {
  type.Base<Component>()
      .Field("screenOrientation", &UIAdaptation::screenOrientation)
      .Field("designScreenWidth", &UIAdaptation::designScreenWidth)
      .Field("designScreenHeight", &UIAdaptation::designScreenHeight);
}

void UIRootTools::SetCanvasScaler(SceneObject& root, float width, float hight) {
  const bool landscape = width > hight;
  for (const Ref<Canvas>& canvas : root.GetAllInChildren<Canvas>(false)) {
    canvas->designSize = {width, hight};
    // Reads the designSize set just above. On a display as long as the design or longer, the
    // canvas keeps the fit it had.
    if (Aspect(Screen::Size(), landscape) < Aspect(canvas->designSize, landscape)) canvas->fit = CanvasFit::Expand;
    // Landscape gives 1 and portrait 0. Equal width and hight count as portrait.
    canvas->match = landscape;
  }
}

void UIRootTools::SetCanvasRenderMode(SceneObject& root, CanvasSpace renderMode) {
  for (const Ref<Canvas>& canvas : root.GetAllInChildren<Canvas>(false)) canvas->space = renderMode;
}

void UIRootTools::SetLayer(SceneObject& root, int layer) {
  root.Visit([&](SceneObject& object) { object.SetLayer(layer); });
}

void UIRootTools::Describe(Type<UIRootTools>& type) {
  type.Static("SetCanvasScaler", &SetCanvasScaler)
      .Static("SetCanvasRenderMode", &SetCanvasRenderMode)
      .Static("SetLayer", &SetLayer);
}

}  // namespace ui

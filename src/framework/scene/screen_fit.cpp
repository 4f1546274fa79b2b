#include "framework/scene/screen_fit.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "framework/timing/common_extensions.h"

namespace framework {
namespace {

constexpr int kMaskOrder = 10000;

/// Lets the fit be worked out in landscape alone.
struct ScreenShape {
  bool isPortrait = Screen::Height() >= Screen::Width();
  float longSide = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
  float shortSide = static_cast<float>(std::min(Screen::Width(), Screen::Height()));

  /// From the long and the short side's measure to x and y.
  Vec2 Turned(float along, float across) const { return isPortrait ? Vec2(across, along) : Vec2(along, across); }
};

/// Emptied; none when the scene has no canvas to copy it from. A root of its own over the whole screen, beside the
/// screens' canvas, so that the bars cover what lies outside even where a camera draws the screens into a band.
Ref<SceneObject> MaskCanvas() {
  const Ref<SceneObject> top = Scenes::Find("UI_Root/UI Canvas/100");
  if (!top) return nullptr;
  const Ref<SceneObject> screens = top->Parent();
  Ref<SceneObject> mask = screens->Parent()->Find("10000_mask");
  if (!mask) {
    mask = top->Clone(screens->Parent());
    mask->SetName("10000_mask");
    Log::Info("Create canvas_1000.name = 10000_mask");
  }
  CommonExtensions::RemoveAllChildren(mask);
  const Ref<Canvas> canvas = mask->GetOrAdd<Canvas>();
  canvas->order = kMaskOrder;
  canvas->space = CanvasSpace::Overlay;
  if (const Ref<Canvas> model = screens->Get<Canvas>()) {
    canvas->designSize = model->designSize;
    canvas->fit = model->fit;
    canvas->match = model->match;
  }
  canvas->Refit();
  return mask;
}

/// It starts at `edge`, which lies on an axis, and reaches away from the centre.
void AddBar(Ref<SceneObject> mask, std::string name, Vec2 edge, Vec2 size) {
  const Ref<Image> bar = SceneObject::Create(std::move(name), mask)->Add<Image>();
  bar->SetColor({0, 0, 0, 1});
  bar->Frame().SetPivot(Vec2(0.5f) - glm::sign(edge) * 0.5f);
  bar->Frame().SetSize(size);
  bar->Frame().SetOffset(edge);
}

/// On both sides of the centre.
void AddBars(Ref<SceneObject> mask, Vec2 edge, Vec2 size) {
  const bool areBeside = edge.x != 0;
  AddBar(mask, areBeside ? "bgBorder_right" : "bgBorder_top", edge, size);
  AddBar(mask, areBeside ? "bgBorder_left" : "bgBorder_bottom", -edge, size);
}

}  // namespace

void FitCanvasesToScreen() {
  const Ref<SceneObject> root = Scenes::Find("UI_Root");
  if (!root) return;
  const ScreenShape screen;
  const bool isLong = screen.longSide >= 2 * screen.shortSide;
  for (const Ref<Canvas>& canvas : root->GetAllInChildren<Canvas>(/*includeInactive=*/false)) {
    if (!canvas->IsRoot()) continue;
    const Vec2 design = isLong ? canvas->designSize : Vec2(kDesignLongSide, kDesignShortSide);
    canvas->designSize = screen.Turned(std::max(design.x, design.y), std::min(design.x, design.y));
    canvas->fit = CanvasFit::Match;
    canvas->match = isLong == screen.isPortrait ? 0 : 1;
    canvas->Refit();
  }
}

void MaskOutsideDesignArea(int longestSide) {
  const Ref<SceneObject> mask = MaskCanvas();
  if (!mask) return;
  const ScreenShape screen;
  const float ratio = screen.longSide / screen.shortSide;
  const float longest = static_cast<float>(longestSide);
  const bool isTooSquare = ratio < float{kDesignLongSide} / kDesignShortSide;
  const bool isTooLong = ratio > longest / kDesignShortSide;

  // Each bar is as large as the whole canvas.
  const Vec2 size = isTooSquare ? screen.Turned(kDesignLongSide, kDesignLongSide / ratio)
                                : screen.Turned(ratio * kDesignShortSide, kDesignShortSide);
  if (isTooSquare) AddBars(mask, screen.Turned(0, kDesignShortSide / 2), size);
  if (isTooLong) AddBars(mask, screen.Turned(longest / 2, 0), size);
}

}  // namespace framework

/*
 * Works out upright world boxes for rectangles, turns them into screen rectangles and draws
 * outlines for debugging. CalculateChildrenBounds walks a tree through GetRectBounds, which unites
 * the box of each rectangle it meets, and those boxes come from the world corners that
 * RectTransformToBounds reads. The three drawing calls share DrawOutline, which makes a
 * short-lived line object for every call.
 */
#include "ui/widgets/layout/bounds.h"

#include "engine/render/screen.h"
#include "engine/render/world/shapes.h"

namespace ui {
namespace {

void GetRectBounds(const SceneObject& object, bool withInactive, std::optional<Bounds>& whole) {
  // An inactive object cuts off its whole subtree, so active children beneath it do not count
  // either. This holds for the root too.
  if (!withInactive && !object.IsActiveSelf()) return;
  for (const auto& child : object.ChildList()) GetRectBounds(*child, withInactive, whole);
  if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
    const Bounds own = TransformUtil::RectTransformToBounds(*rect);
    // The union starts empty instead of as a zero box, which would pull the world's origin into
    // the result. The first rectangle is united with itself.
    whole = own.With(whole.value_or(own));
  }
}

void DrawOutline(const Corners& corners, Color color, float seconds) {
  const Ref<WorldLine> line = SceneObject::Create("DebugLine")->Add<WorldLine>();
  line->points.assign(corners.begin(), corners.end());
  line->closed = true;
  line->color = color;
  line->sortingOrder = INT16_MAX;
  line->CallAfter(seconds, [line] { line->GetObject().Destroy(); });
}

}  // namespace

void Bounds::Describe(Type<Bounds>& type) {
  type.Field("min", &Bounds::min)
      .Field("max", &Bounds::max)
      .Property("center", &Bounds::Center)
      .Property("size", &Bounds::Size);
}

Bounds TransformUtil::RectTransformToBounds(const RectTransform& rect) {
  const Corners corners = rect.WorldCorners();
  // Starting at a real corner keeps the origin out. Corners (2, 3), (2, 5), (6, 5) and (6, 3) give
  // min (2, 3) and max (6, 5).
  Bounds bounds{corners[0], corners[0]};
  for (const Vec3 corner : corners) bounds = bounds.With({corner, corner});
  return bounds;
}

Rect TransformUtil::MapRectTransformToScreenByCam(const RectTransform& rect, const Camera& camera) {
  const Bounds bounds = RectTransformToBounds(rect);
  // Just two opposite corners are projected. Screen points (100, 50) and (300, 150) give x 100, y
  // 50, width 200 and height 100.
  const Vec3 low = camera.WorldToScreen(bounds.min), high = camera.WorldToScreen(bounds.max);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void TransformUtil::Describe(Type<TransformUtil>& type) {
  type.Static("GetWorldCorners", &GetWorldCorners)
      .Static("RectTransformToBounds", &RectTransformToBounds)
      .Static("MapRectTransformToScreenByCam", &MapRectTransformToScreenByCam);
}

Bounds UITool::CalculateChildrenBounds(const SceneObject& root, bool consideInactive) {
  std::optional<Bounds> whole;
  GetRectBounds(root, consideInactive, whole);
  return whole.value_or(Bounds{root.Position(), root.Position()});
}

void UITool::ResetOrientation() {
  // This relies on the order of the enum: whatever comes before LandscapeLeft is turned to it
  // first, and then turning is left to the device.
  if (Screen::CurrentOrientation() < Orientation::LandscapeLeft) Screen::SetOrientation(Orientation::LandscapeLeft);
  Screen::SetOrientation(Orientation::AutomaticLandscape);
}

void UITool::DrawRect(const Corners& corners) { DrawOutline(corners, kWhite, 0); }

void UITool::DebugDrawRect(const Corners& corners) { DrawOutline(corners, {1, 0, 0}, 1); }

void UITool::DrawBounds(const Bounds& bounds) {
  const Vec3 low = bounds.min, high = bounds.max;
  const float z = bounds.Center().z;
  // The corners go round the box because the line joins them in this order. A box from (0, 0, 0)
  // to (4, 2, 6) is cut at z 3.
  DrawOutline({Vec3(low.x, low.y, z), Vec3(low.x, high.y, z), Vec3(high.x, high.y, z), Vec3(high.x, low.y, z)},
              {0, 0, 1}, 0);
}

void UITool::Describe(Type<UITool>& type) {
  type.Static("CalculateChildrenBounds", &CalculateChildrenBounds, {false})
      .Static("ResetOrientation", &ResetOrientation)
      .Static("DrawRect", &DrawRect)
      .Static("DebugDrawRect", &DebugDrawRect)
      .Static("DrawBounds", &DrawBounds);
}

}  // namespace ui

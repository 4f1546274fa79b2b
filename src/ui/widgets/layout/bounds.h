// Boxes round rectangles, for scripts, and lines that show them.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/world/camera.h"
#include "ui/prelude.h"

namespace ui {

using Corners = std::array<Vec3, 4>;

/// An upright box in world space.
struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  Bounds With(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

  static void Describe(Type<Bounds>& type);
};

class TransformUtil {
 public:
  static Corners GetWorldCorners(const RectTransform& rect) { return rect.WorldCorners(); }
  static Bounds RectTransformToBounds(const RectTransform& rect);
  static Rect MapRectTransformToScreenByCam(const RectTransform& rect, const Camera& camera);

  static void Describe(Type<TransformUtil>& type);
};

class UITool {
 public:
  /// Round every rectangle on and beneath `root`; without any, its position.
  static Bounds CalculateChildrenBounds(const SceneObject& root, bool consideInactive);
  /// Lets the screen turn, but only from one landscape to the other.
  static void ResetOrientation();

  /// White, for one frame.
  static void DrawRect(const Corners& corners);
  /// Red, for a second.
  static void DebugDrawRect(const Corners& corners);
  /// Its cut through the centre; blue, for one frame.
  static void DrawBounds(const Bounds& bounds);

  static void Describe(Type<UITool>& type);
};

}  // namespace ui

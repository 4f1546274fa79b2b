// Layout that depends on content. It is done once a frame, and only where something has changed.
#pragma once

#include "engine/canvas/rect_transform.h"

namespace engine {

/// A second base for a component whose content has a size of its own.
class Measurable {
 public:
  virtual float Measure(AxisIndex axis) = 0;

 protected:
  virtual ~Measurable() = default;
};

/// A component that sizes its own rectangle, or places those of its children.
class LayoutRule : public Widget {
 public:
  /// Widths are settled first, because the height of wrapped text depends on its width.
  virtual void Apply(AxisIndex axis) = 0;
  virtual bool PlacesChildren() const = 0;

 protected:
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }
};

/// Tells the layout of the parent, or a SizeFitter, how to treat this object.
class LayoutItem : public Widget {
 public:
  static void Describe(Type<LayoutItem>& type);

  Vec2 size{-1, -1};     ///< Where it is not negative, it counts instead of what the content measures.
  float grow = 0;        ///< Its share of the room that is left over along a row or column.
  bool ignored = false;  ///< The parent's layout leaves it where it is.

 protected:
  void OnEnable() override { InvalidateLayout(); }
};

/// Gives its object the size that its text, image or layout asks for.
class SizeFitter : public LayoutRule {
 public:
  static void Describe(Type<SizeFitter>& type);

  bool width = false;
  bool height = true;

  void Apply(AxisIndex axis) override;
  bool PlacesChildren() const override { return false; }
};

class Layout {
 public:
  /// Has the rules that depend on this object applied before the frame is drawn.
  static void Invalidate(SceneObject& object);
  /// Applies all that is waiting, for code that needs the sizes now.
  static void Flush();
  /// What the object's content asks for; without any, the size that it has.
  static float Preferred(RectTransform& rect, AxisIndex axis);

  /// Counts every rectangle moved, rule applied, text laid out and mesh built. It stands still while nothing changes.
  static int64_t WorkDone();
  static void CountWork();
};

}  // namespace engine

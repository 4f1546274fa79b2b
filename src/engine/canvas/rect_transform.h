// A rectangle that is anchored in its parent's, and the base of the components that need one. y is up.
#pragma once

#include "engine/canvas/alignment.h"
#include "engine/scene/scene.h"

namespace engine {

/// 0 is x and 1 is y.
using AxisIndex = int;

enum class Edge { Left, Right, Top, Bottom };

/// Each sets both anchors and the pivot.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  StretchTop,
  StretchX,
  StretchBottom,
  StretchLeft,
  StretchY,
  StretchRight,
  Stretch,
};

/// It drives its object's local position, and follows when others set that. Every change takes effect at once.
///
/// Until it is given a length along an axis it takes that of its image or text. With neither it is as long as its
/// parent if it is centred, and else has no length. An object without the component counts as one of its parent's size.
class RectTransform : public Component, public Placement {
 public:
  static void Describe(Type<RectTransform>& type);

  /// Fractions of the parent's rectangle. Where they differ, this one stretches with it.
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Anchor preset);
  /// The fraction of this rectangle at which the object's origin lies.
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  /// From the anchors to the pivot. In a template, the object's "position" is this.
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset);

  Rect LocalRect() const { return m_rect; }
  Vec2 Size() const { return m_rect.Size(); }
  void SetSize(Vec2 size);
  void SetLength(AxisIndex axis, float length);
  /// The size beyond the span of the anchors; with the anchors together it is the size.
  Vec2 ExtraSize() const { return Size() - AnchorSpan(); }
  void SetExtraSize(Vec2 extra);
  /// It has been given a length, or stretches.
  bool HasLength(AxisIndex axis) const { return m_extra[axis] || m_anchorMin[axis] != m_anchorMax[axis]; }
  /// What its content would like; it counts while HasLength is false.
  void SuggestLength(AxisIndex axis, float length);

  /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 LowCorner() const { return m_offset - ExtraSize() * m_pivot; }
  Vec2 HighCorner() const { return LowCorner() + ExtraSize(); }
  void SetCorners(Vec2 low, Vec2 high);
  Insets Margins() const { return {LowCorner().x, -HighCorner().y, -HighCorner().x, LowCorner().y}; }
  /// Along the axes that stretch. If neither does, both begin to.
  void SetMargins(Insets margins);
  /// Anchors it to one edge of the parent, `inset` away from that.
  void DockTo(Edge edge, float inset, float length);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// Through the camera of its canvas, if that has one.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;

  /// For a root canvas, which places its object itself: while there is a size, the anchors do not count.
  void Impose(std::optional<Vec2> size);

 protected:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Refresh(); }
  void OnChildrenChanged() override;

 private:
  void OnMoved() override;
  void OnReparented(Keep kept) override;

  Rect ParentRect() const;
  Vec2 AnchorSpan() const { return ParentRect().Size() * (m_anchorMax - m_anchorMin); }
  Vec2 AnchorPoint() const;
  Vec2 ComputeSize() const;
  void SetExtra(AxisIndex axis, std::optional<float> extra);
  void Refresh();
  static void RefreshChildren(SceneObject& object);

  Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f};
  Vec2 m_offset;
  std::array<std::optional<float>, 2> m_extra, m_suggested;
  std::optional<Vec2> m_imposed;
  Rect m_rect;
};

/// A component on a canvas. It gives its object a RectTransform if there is none.
class Widget : public Component {
 public:
  static void Describe(Type<Widget>& type);

  RectTransform& Frame() const { return *m_frame; }
  /// Its content has another size now.
  void InvalidateLayout();

 protected:
  void OnAttach() override { m_frame = GetObject().GetOrAdd<RectTransform>(); }
  virtual void OnResized() {}

 private:
  friend class RectTransform;

  Ref<RectTransform> m_frame;
};

/// The enabled components of an active object that are a T, which may be a second base. Do not keep the pointers.
template <class T>
std::vector<T*> RunningOn(const SceneObject& object) {
  std::vector<T*> found;
  for (const auto& component : object.ComponentList()) {
    if (T* each = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) found.push_back(each);
  }
  return found;
}

/// The upright rectangle round a transformed one.
Rect BoundsOf(const Rect& rect, const Mat4& transform);

}  // namespace engine

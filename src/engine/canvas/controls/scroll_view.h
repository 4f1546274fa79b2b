// A window onto content that is larger than it, moved by dragging, by the wheel or by scroll bars.
#pragma once

#include "engine/canvas/controls/slider.h"

namespace engine {

/// What happens at the end of the content.
enum class ScrollLimit { Elastic, Firm, None };

/// The window is the content's parent. Unless something there masks or can be touched, it sees to both itself.
class ScrollView : public Widget, public PointerHandler {
 public:
  static void Describe(Type<ScrollView>& type);
  ScrollView();

  Ref<RectTransform> content;  ///< By default the descendant "Content".
  bool horizontal = false;
  bool vertical = true;
  ScrollLimit limit = ScrollLimit::Elastic;
  bool inertia = true;
  Ref<ScrollBar> horizontalBar, verticalBar;  ///< Each is hidden while there is nothing to scroll.
  Vec2 velocity;                              ///< Of the content, in units a second.
  /// With Position, after each frame in which the content moved or was resized, by whatever means.
  Event<Vec2> Changed;

  /// From (0, 0), which shows the content's bottom left, to (1, 1), its top right.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  void SetPositionAlong(AxisIndex axis, float position);

  void OnPointer(PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  RectTransform& Window() const;
  /// In the window's space, and at least as large as the window.
  Rect ContentRect() const;
  Vec2 Range() const { return ContentRect().Size() - Window().Size(); }
  /// The move that would bring the content back within its limits, had it first been moved by `shift`.
  Vec2 Overshoot(Vec2 shift = {}) const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  void Move(Vec2 by);
  void Follow(Vec2 pointerMove);
  void Glide(float seconds);
  void Report();

  bool m_dragging = false;
  Vec2 m_dragPoint;  ///< In the window's space.
  Vec2 m_slack;      ///< How much of the drag the elastic has held back.
  Vec2 m_draggedThisFrame;
  std::optional<std::pair<Rect, Rect>> m_reported;
};

}  // namespace engine

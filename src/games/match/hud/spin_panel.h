// The large cue ball on which the player picks where the cue strikes, and on which the other player's pick is shown.
#pragma once

#include "games/match/hud/controls/touch_control.h"

namespace games::match {

/// A drag anywhere moves the point, a tap on the ball sets it, and a tap beside the ball closes the panel.
class SpinPanel : public TouchControl {
 public:
  static constexpr float MAX_RADIUS = 210;  ///< Of the drawn ball.
  static constexpr float MAX_RADIUS_PERCENT = 0.6f;
  static constexpr float SHOW_RADIUS_SCALE = 1.17f;  ///< The marker lies this much further out than the point.
  static constexpr float kDeadZone = 0.05f;

  static void Describe(Type<SpinPanel>& type);

  void Show();
  void Hide() { GetObject().SetActive(false); }
  void ResetSideInfo();
  /// Moves the marker out to the stored point, hides, and tells the controller. False when there is no spin to show.
  bool ShowSyncByNet();

  /// 0 within the dead zone.
  float SideRadiusPercent() const { return m_fSideRadiusPercent > kDeadZone ? m_fSideRadiusPercent : 0; }
  /// The point on a ball of radius 1.
  Vec2 ContactPoint() const { return Direction() * SideRadiusPercent(); }

  /// In screen pixels, both.
  void CallBack_TouchMove(Vec2 delta);
  void CallBack_Click(Vec2 screenPoint);

  void EventTrigger_OnPointerDown(const PointerEvent& event) override;
  void EventTrigger_OnDrag(const PointerEvent& event) override;
  void EventTrigger_OnPointerUp(const PointerEvent& event) override;

  float m_fSideRadiusPercent = 0;
  float m_fSideAngle = 0;  ///< Degrees anticlockwise from the right.

  /// On the drawn ball: a tap there sets the point, where a tap beside it would close the panel.
  class SideTouch;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Vec2 Direction() const;
  /// That share of the way from the middle to the point.
  void PlaceMarker(float share = 1);

  Ref<SceneObject> m_goStickRootNode;
  bool m_bPointerDown = false, m_bPointerDrag = false;
  bool m_bIsShowByNet = false;
  float m_fNowSyncTime = 0;
};

/// The small ball on the spin button, whose dot follows the panel's.
class SpinIndicator : public Component {
 public:
  static void Describe(Type<SpinIndicator>& type) { type.Base<Component>(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<SceneObject> m_tsRedPoint;
};

}  // namespace games::match

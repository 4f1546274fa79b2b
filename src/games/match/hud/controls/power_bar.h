// The bar in which a cue is pulled back. Letting go of it shoots.
#pragma once

#include "games/match/hud/controls/touch_control.h"

namespace games::match {

class PowerBar : public TouchControl {
 public:
  static constexpr float kLeastPower = 0.03f;  ///< A shot needs more.

  explicit PowerBar(ControlProfile profile = {}) : m_profile(profile) {}
  static void Describe(Type<PowerBar>& type);

  /// From 0 to 1.
  float PowerPercent() const { return m_fPowerPercent; }
  void ResetPowerPos();

  // What the pointer does, for a player that has none.
  /// The tutorial may refuse it.
  void Press();
  /// Only while it is pressed.
  void PullTo(float power);
  void Release();

  void EventTrigger_OnPointerDown(const PointerEvent& event) override;
  void EventTrigger_OnDrag(const PointerEvent& event) override;
  void EventTrigger_OnPointerUp(const PointerEvent&) override { Release(); }

 private:
  void OnCreate() override;
  void OnEnable() override { ResetPowerPos(); }
  float PowerAt(Vec2 screenPoint) const;
  void SetPower(float power);
  void Shoot(float power) const;

  const ControlProfile m_profile;
  Ref<SceneObject> m_goPowerMoveNode;
  bool m_bPointerDown = false;
  float m_fPowerPercent = 0;
};

}  // namespace games::match

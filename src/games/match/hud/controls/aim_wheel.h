// The wheel that turns the cue by fractions of a degree.
#pragma once

#include "games/match/hud/controls/touch_control.h"
#include "games/match/table/cue_view.h"

namespace games::match {

class AimWheel : public TouchControl {
 public:
  static constexpr float MAX_POS_Y = 332;  ///< The height of each of the two strips that make its face.
  /// A drag of one screen height turns the cue this far, times the aim sensitivity.
  static constexpr float kDegreesPerScreenHeight = 2;

  explicit AimWheel(ControlProfile profile = {}) : m_profile(profile) {}
  static void Describe(Type<AimWheel>& type);

  void Set3DStick(Ref<CueView> stick) { m_3dStick = stick; }

  void EventTrigger_OnPointerDown(const PointerEvent& event) override;
  void EventTrigger_OnDrag(const PointerEvent& event) override;
  void EventTrigger_OnPointerUp(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void Tick(float step);
  void Refresh();

  const ControlProfile m_profile;
  Ref<CueView> m_3dStick;
  Ref<SceneObject> m_tsScale0, m_tsScale1;
  float m_fSensitivityFactor = 1;
  bool m_bPointerDown = false;
  float m_fNowBasePosY = 0;
  float m_fLastPosY = 0;  ///< Like m_fNowBasePosY, but it does not wrap.
  float m_fLastPlaySoundPosY = 0;
  float m_fLastMoveDirY = 0;
};

}  // namespace games::match

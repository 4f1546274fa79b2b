/*
 * Turns a vertical drag into a small turn of the cue, a scrolling wheel face and ticking sounds.
 * Each drag step is measured in the wheel's local units and goes first to Tick, then to the cue,
 * then to the strips. Two positions are tracked: one wraps to place the strips, the other runs on
 * so that distances between ticks stay true.
 */
#include "games/match/hud/controls/aim_wheel.h"

#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "games/match/hud/parts.h"
#include "games/shared/panels/set_layer.h"
#include "games/shared/sound_manage.h"

namespace games::match {
namespace {

constexpr float kScreenHeightsPerTick = 0.03f;

}  // namespace

void AimWheel::OnCreate() {
  m_tsScale0 = PartOf(*this, "WheelMask/scale_0");
  m_tsScale1 = PartOf(*this, "WheelMask/scale_1");
  Refresh();
}

void AimWheel::EventTrigger_OnPointerDown(const PointerEvent&) {
  if (!GuideAllows("wheel", "pointer_down")) return;
  if (m_profile.wheelFollowsSensitivity) {
    // Read at each press, so a changed setting applies from the next drag. It is held between 0.5
    // and 2.
    m_fSensitivityFactor = Clamp(Preferences::GetFloat(shared::BLD_SetLayer::SAVE_KEY_SENSITIVITAS, 1), 0.5f, 2);
  }
  m_bPointerDown = true;
  m_fLastPosY = m_fNowBasePosY;
  m_fLastPlaySoundPosY = m_fNowBasePosY - 1000;  // So that the first step ticks.
  m_fLastMoveDirY = 0;
}

void AimWheel::EventTrigger_OnDrag(const PointerEvent& event) {
  if (!m_bPointerDown) return;
  GuideAllows("wheel", "pointer_drag");
  // In the wheel's own units, which a canvas scaled to the screen makes differ from pixels.
  const RectTransform& frame = *GetObject().Get<RectTransform>();
  const float step = frame.ScreenToLocal(event.position).y - frame.ScreenToLocal(event.position - event.delta).y;
  Tick(step);
  // Without a cue the wheel still ticks but does not turn.
  if (!m_3dStick) return;
  // With a factor of 1, a step of a tenth of the screen height turns the cue by -0.2 degrees.
  m_3dStick->MoveByAngle(-kDegreesPerScreenHeight * m_fSensitivityFactor * step / Screen::Size().y, 0);
  m_fNowBasePosY += step;
  Refresh();
}

void AimWheel::EventTrigger_OnPointerUp(const PointerEvent&) {
  GuideAllows("wheel", "pointer_up");
  m_bPointerDown = false;
}

void AimWheel::Tick(float step) {
  m_fLastPosY += step;
  // The product is negative only when the direction flips. After a press the last step is 0, so
  // the first step never counts as a reversal.
  const bool reversed = step * m_fLastMoveDirY < 0;
  // At a screen height of 1000 a tick sounds after 30 units of travel.
  if (reversed || std::abs(m_fLastPosY - m_fLastPlaySoundPosY) / Screen::Size().y >= kScreenHeightsPerTick) {
    shared::BLD_SoundManage::PlayEffectSound("sound_8ball_adjust");
    m_fLastPlaySoundPosY = m_fLastPosY;
  }
  m_fLastMoveDirY = step;
}

void AimWheel::Refresh() {
  // The strips sit one height apart, so wrapping by that height leaves the face looking
  // continuous.
  if (m_fNowBasePosY < 0 || m_fNowBasePosY > MAX_POS_Y) m_fNowBasePosY = Wrap(m_fNowBasePosY, MAX_POS_Y);
  if (m_tsScale0) m_tsScale0->SetLocalPosition({0, m_fNowBasePosY, 0});
  if (m_tsScale1) m_tsScale1->SetLocalPosition({0, m_fNowBasePosY - MAX_POS_Y, 0});
}

void AimWheel::Describe(Type<AimWheel>& type) { type.Base<TouchControl>().Method("Set3DStick", &AimWheel::Set3DStick); }

}  // namespace games::match

/*
 * Lets the player pull a knob to set the shot's power and shoots on release. Press opens the drag,
 * PullTo follows the touch, and Release shoots and then resets the knob. Pulls and releases
 * without an accepted press do not set a power or shoot. While a guide is showing, the profile
 * decides whether the bar works at all, and the shot takes another route.
 */
#include "games/match/hud/controls/power_bar.h"

#include "engine/core/text/format.h"
#include "games/match/flow/match_controller.h"
#include "games/match/hud/parts.h"
#include "net/transport/receivers.h"

namespace games::match {
namespace {

// Heights in the space of the knob's parent.
constexpr float kNoPowerY = 6, kFullPowerY = 0;
// Comes to 3.77, so a touch at y 2.23 means no power, -0.77 half and -3.77 full.
constexpr float kKnobAboveTouch = (kNoPowerY - kFullPowerY) / 2 + 0.77f;

}  // namespace

void PowerBar::OnCreate() {
  m_goPowerMoveNode = PartOf(*this, "club/eff_jindu_mask/jindu_position");
  ResetPowerPos();
}

void PowerBar::ResetPowerPos() {
  // Dropping the press means that a later release no longer shoots.
  m_bPointerDown = false;
  SetPower(0);
}

void PowerBar::Press() {
  if (m_profile.powerServesGuide ? GuideAllows("power", "pointer_down") : !IsShowingGuide()) m_bPointerDown = true;
}

void PowerBar::PullTo(float power) {
  if (m_bPointerDown) SetPower(Clamp01(power));
}

void PowerBar::Release() {
  // Must come before the reset, which sets the power to 0.
  if (m_bPointerDown) Shoot(m_fPowerPercent);
  ResetPowerPos();
}

void PowerBar::EventTrigger_OnPointerDown(const PointerEvent& event) {
  Press();
  // Has no effect if Press was refused.
  PullTo(PowerAt(event.position));
}

void PowerBar::EventTrigger_OnDrag(const PointerEvent& event) {
  if (!m_bPointerDown) return;
  PullTo(PowerAt(event.position));
  if (m_profile.logsPower) Log::Info("guide test power : {}", ToText(m_fPowerPercent));
}

float PowerBar::PowerAt(Vec2 screenPoint) const {
  const float y = m_goPowerMoveNode->At<RectTransform>("..")->ScreenToLocal(screenPoint).y + kKnobAboveTouch;
  // Not limited to 0 and 1 here; PullTo clamps it.
  return (y - kNoPowerY) / (kFullPowerY - kNoPowerY);
}

void PowerBar::SetPower(float power) {
  m_fPowerPercent = power;
  if (m_goPowerMoveNode) m_goPowerMoveNode->SetLocalPosition({0, Lerp(kNoPowerY, kFullPowerY, power), 0});
}

void PowerBar::Shoot(float power) const {
  if (!IsShowingGuide()) {
    // A pull of kLeastPower or less counts as no shot, and the knob just goes back.
    if (power > kLeastPower) InsideMsgUtil::SendInsideMsg(GameDefine::DRAG_TO_SHOOT, power);
  } else if (m_profile.powerServesGuide && GuideAllows("power", "pointer_up", power)) {
    // In a guide the shot goes straight to the controller instead of out as an inside message, and
    // only if the guide accepts this power.
    MatchController::Instance()->HandleInsideMsg(GameDefine::DRAG_TO_SHOOT, power);
  }
}

void PowerBar::Describe(Type<PowerBar>& type) {
  type.Base<TouchControl>()
      .Property("PowerPercent", &PowerBar::PowerPercent)
      .Method("ResetPowerPos", &PowerBar::ResetPowerPos);
}

}  // namespace games::match

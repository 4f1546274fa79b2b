/*
 * Keeps the point where the cue strikes as an angle and a share of the ball's radius, and draws a
 * marker for it. Touches come in two ways: SideTouch passes on drags and taps on the drawn ball,
 * while the panel's own handlers also drag but close it on a tap. ShowSyncByNet starts a playback
 * that OnUpdate carries through, and m_bIsShowByNet keeps touches from moving the point until it
 * ends. SpinIndicator reads the same point each frame.
 */
#include "games/match/hud/spin_panel.h"

#include "games/match/flow/match_controller.h"
#include "games/match/hud/parts.h"
#include "games/shared/sound_manage.h"

namespace games::match {
namespace {

// The other player's spin: the marker waits, moves and rests for so many seconds.
constexpr float kTimeBeforeSync = 0.2f, kTimeSync = 0.3f, kTimeAfterSync = 0.4f;
// How far the dot lies from the middle for a point on the ball's edge. Points set by touch end at
// 0.6, so the dot then goes out to 21.
constexpr float kIndicatorRadius = 35;

float AngleOf(Vec2 point) { return std::atan2(point.y, point.x) * kDegreesPerRadian; }

}  // namespace

class SpinPanel::SideTouch : public TouchControl {
 public:
  explicit SideTouch(Ref<SpinPanel> panel) : m_ballSideLayer(panel) {}

  void EventTrigger_OnPointerDown(const PointerEvent&) override {
    m_bTouchSideArea = true;
    m_bDrag = false;
  }

  void EventTrigger_OnDrag(const PointerEvent& event) override {
    if (!m_bTouchSideArea) return;
    m_ballSideLayer->CallBack_TouchMove(event.delta);
    m_bDrag = true;
  }

  void EventTrigger_OnPointerUp(const PointerEvent& event) override {
    // A release without a drag is a tap. After a drag the point has been moved already, and
    // setting it here would make it jump to the finger.
    if (!m_bDrag) m_ballSideLayer->CallBack_Click(event.position);
    m_bTouchSideArea = m_bDrag = false;
  }

 private:
  // Forgets a press that was still open when the panel was hidden.
  void OnEnable() override { m_bTouchSideArea = m_bDrag = false; }

  const Ref<SpinPanel> m_ballSideLayer;
  bool m_bTouchSideArea = false, m_bDrag = false;
};

void SpinPanel::OnCreate() {
  At("BallTouchAera")->Add<SideTouch>(this);
  m_goStickRootNode = At("StickRoot");
  Hide();
}

void SpinPanel::Show() {
  // This also ends a running playback, which would otherwise hide the panel while the player is
  // using it.
  m_bIsShowByNet = m_bPointerDown = m_bPointerDrag = false;
  GetObject().SetActive(true);
  PlaceMarker();
}

void SpinPanel::ResetSideInfo() {
  m_fSideRadiusPercent = m_fSideAngle = 0;
  PlaceMarker();
}

bool SpinPanel::ShowSyncByNet() {
  // Nothing starts in this case and the controller gets no call, so the caller has to go on by
  // itself.
  if (SideRadiusPercent() <= 0) return false;
  m_bIsShowByNet = true;
  m_fNowSyncTime = 0;
  GetObject().SetActive(true);
  PlaceMarker(0);
  return true;
}

void SpinPanel::OnUpdate() {
  if (!m_bIsShowByNet) return;
  m_fNowSyncTime += Clock::Delta();
  // At 0.35 s the marker is (0.35 - 0.2) / 0.3, or half the way out. The clamp keeps it in the
  // middle during the wait and on the point during the rest.
  PlaceMarker(Clamp01((m_fNowSyncTime - kTimeBeforeSync) / kTimeSync));
  if (m_fNowSyncTime < kTimeBeforeSync + kTimeSync + kTimeAfterSync) return;
  // Cleared before the controller is told, so that a playback started from that call is not
  // switched off again.
  m_bIsShowByNet = false;
  Hide();
  if (MatchController* controller = MatchController::Instance()) controller->CallBack_ShowBallSideOK();
}

void SpinPanel::CallBack_TouchMove(Vec2 delta) {
  if (m_bIsShowByNet) return;
  const Vec2 point = Direction() * m_fSideRadiusPercent + delta / MAX_RADIUS;
  const float radius = std::min(glm::length(point), MAX_RADIUS_PERCENT);
  // Only a point coming in from outside snaps to the middle. Small steps outward must add up: 4
  // pixels from the middle store 0.019, which still reads as 0, and the next steps can leave the
  // zone.
  const bool entersDeadZone = m_fSideRadiusPercent >= kDeadZone && radius < kDeadZone;
  m_fSideRadiusPercent = entersDeadZone ? 0 : radius;
  m_fSideAngle = AngleOf(point);
  PlaceMarker();
}

void SpinPanel::CallBack_Click(Vec2 screenPoint) {
  if (m_bIsShowByNet) return;
  // Measured in the parent's space, because the marker itself moves.
  const Vec2 point = m_goStickRootNode->At<RectTransform>("..")->ScreenToLocal(screenPoint) / MAX_RADIUS;
  if (glm::length(point) > 1) return;
  // Dividing by the scale puts the marker under the finger: a tap at 126 is 0.6 of the radius, is
  // stored as 0.51, and is drawn at 126 again. A tap in the exact middle stores 0.05, which reads
  // as 0.
  m_fSideRadiusPercent = Clamp(glm::length(point) / SHOW_RADIUS_SCALE, kDeadZone, MAX_RADIUS_PERCENT);
  m_fSideAngle = AngleOf(point);
  PlaceMarker();
}

void SpinPanel::EventTrigger_OnPointerDown(const PointerEvent&) {
  if (!m_bIsShowByNet) m_bPointerDown = true;
}

void SpinPanel::EventTrigger_OnDrag(const PointerEvent& event) {
  if (!m_bPointerDown) return;
  m_bPointerDrag = true;
  CallBack_TouchMove(event.delta);
}

void SpinPanel::EventTrigger_OnPointerUp(const PointerEvent&) {
  if (m_bIsShowByNet) return;
  if (m_bPointerDown && !m_bPointerDrag) {
    Hide();
    shared::BLD_SoundManage::PlayBtnSound();
  }
  m_bPointerDown = m_bPointerDrag = false;
}

Vec2 SpinPanel::Direction() const {
  const float radians = m_fSideAngle * kRadiansPerDegree;
  return {std::cos(radians), std::sin(radians)};
}

void SpinPanel::PlaceMarker(float share) {
  m_goStickRootNode->SetLocalPosition({ContactPoint() * (share * MAX_RADIUS * SHOW_RADIUS_SCALE), 0});
}

void SpinPanel::Describe(Type<SpinPanel>& type) {
  // Reading passes through the dead zone, so a stored 0.03 reads as 0. Writing stores the value as
  // given and does not move the marker.
  type.Base<TouchControl>()
      .Property("SideRadiusPercent", &SpinPanel::SideRadiusPercent,
                [](SpinPanel& self, float radius) { self.m_fSideRadiusPercent = radius; })
      .Field("SideAngle", &SpinPanel::m_fSideAngle)
      .Method("Show", &SpinPanel::Show)
      .Method("Hide", &SpinPanel::Hide)
      .Method("ResetSideInfo", &SpinPanel::ResetSideInfo)
      .Method("ShowSyncByNet", &SpinPanel::ShowSyncByNet);
}

void SpinIndicator::OnCreate() { m_tsRedPoint = PartOf(*this, "ImgRedPoint"); }

void SpinIndicator::OnUpdate() {
  const MatchController* controller = MatchController::Instance();
  if (!m_tsRedPoint || !controller || !controller->m_ballSideLayer) return;
  m_tsRedPoint->SetLocalPosition({controller->m_ballSideLayer->ContactPoint() * kIndicatorRadius, 0});
}

}  // namespace games::match

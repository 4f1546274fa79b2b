/*
 * Places the cue behind the ball from one angle and one distance, which every change of aim and
 * every step of the stroke feeds into RefreshPos. Taps and drags change the angle at once, while a
 * direction from the other player is turned to over several updates. OnUpdate does one thing at a
 * time: the stroke first, then sending the local aim, then a received turn. Hide ends all three,
 * and ShowWaitPlayerShoot must come before the cue can be aimed or shot again.
 */
#include "games/match/table/cue_view.h"

#include "engine/io/preferences.h"
#include "games/match/flow/match_controller.h"
#include "games/match/flow/match_sender.h"
#include "games/match/table/table_view.h"

namespace games::match {
namespace {

// From the cue ball's centre, in metres.
constexpr float kContactDistance = 0.05f;
constexpr float kRestDistance = kContactDistance + 0.06f;
constexpr float kFullBackswing = 0.3f;

// Degrees turned, at a sensitivity of 1, for each unit dragged in the 3D view or each degree swept
// round the ball in the 2D view.
constexpr float kDragGain = 0.5f;
constexpr float kTapReach = 20;
constexpr float kSendInterval = 0.5f;
constexpr float kReceivedTurnSeconds = 0.5f;
/// In degrees: more than a direction gains from rounding on its way, and less than the finest turn of the wheel.
constexpr float kSameHeading = 0.001f;

bool TutorialAllows(const std::string& event) {
  MatchController* controller = MatchController::Instance();
  return !controller || !controller->IsShowingGuide() || controller->AllowsControl("stick", event, 0);
}

}  // namespace

void CueView::OnCreate() {
  const TableProfile& profile = m_table->Profile();
  m_cameraController = Scenes::FindFirst<CameraRig>();
  m_cameraController->CameraTypeChanged.Add(this, &CueView::ChangeStickByCameraType);

  m_goStick2D = SceneObject::Create("Stick_2D", &GetObject());
  m_goStick2D->SetLocalEuler({0, 90, 0});
  m_goStick2D->SetLocalPosition({0, 0.034f, 0});
  const Ref<SceneObject> sprite = CopyLoaded("Spr_Stick", *m_goStick2D, "Spr_stick");
  if (profile.cueSprite) {
    sprite->SetLocalPosition(profile.cueSprite->position);
    sprite->SetLocalScale(profile.cueSprite->scale);
  }
  m_goStick3D = CopyLoaded("Stick_3D", GetObject(), "Stick_3D");
  m_goStick3D->SetLocalScale(Vec3(profile.cueModelScale));
  OneGameRestart();
}

void CueView::ChangeStickByCameraType() {
  m_goStick3D->SetActive(m_cameraController->IsUse3DCamera());
  m_goStick2D->SetActive(!m_cameraController->IsUse3DCamera());
}

void CueView::OneGameRestart() {
  ChangeStickByCameraType();
  Hide();
}

// Drops a received turn without telling the controller, and ends local aiming, so NeedSendStickPos
// must be set again for the next shot.
void CueView::Hide() {
  NeedSendStickPos = m_bIsSyncByNet = false;
  m_fAngle = 0;
  m_fCurLenToWhiteBall = kRestDistance;
  m_eShootState = ShootState::E_HIDE;
  GetObject().SetActive(false);
}

// While the cue is already shown, only the ball's position is taken and the aim is kept.
void CueView::ShowWaitPlayerShoot(bool) {
  const physics::PhysicsManager& physics = m_table->Physics();
  m_ptWhiteBallPos = physics.Ball(physics::BallListener::kCueBall).Body.position;
  if (m_eShootState != ShootState::E_HIDE) return;

  // Set before SetAimPos, for RefreshPos reports to the controller, and CanBeTurned holds, only in
  // this state.
  m_eShootState = ShootState::E_WAIT_SHOOT;
  GetObject().SetActive(true);
  m_fTimeSendMsgCount = 0;
  SetAimPos(physics.GetOneAimBall());
  if (CanBeTurned()) FollowWithCamera(0);
}

void CueView::RefreshPos() {
  const Quat turn = AngleAxis(m_fAngle, kUp);
  GetObject().SetPosition(m_ptWhiteBallPos - turn * kForward * m_fCurLenToWhiteBall);
  GetObject().SetLocalRotation(turn);
  MatchController* controller = MatchController::Instance();
  if (controller && IsWaiting()) controller->CallBack_StickMoving(GetObject().Position());
}

// Where the ball is drawn, which can differ from m_ptWhiteBallPos, the shot engine's position,
// while a glide is under way.
Vec3 CueView::CueBallViewPosition() const { return m_table->GetWhiteBall()->GetObject().Position(); }

void CueView::FollowWithCamera(float dCameraY) {
  m_cameraController->Change3DView(CueBallViewPosition(), GetObject().Position(), dCameraY);
}

void CueView::SetAimPos(Vec3 point) {
  m_fAngle = Heading(m_ptWhiteBallPos - point);
  RefreshPos();
}

// The angle is not wrapped, so it may pass 180; SetAimDir allows for that.
void CueView::MoveByAngle(float dAngle, float dCameraY) {
  m_fAngle += dAngle;
  RefreshPos();
  FollowWithCamera(dCameraY);
}

bool CueView::SetAimDir(Vec3 dir, bool bIsSyncByNet, bool bIsFromHitReq) {
  m_bIsFromHitReq = bIsFromHitReq;
  m_fAngleEndSyncByNet = Heading(-dir);
  const float turn = AngleBetween(m_fAngle, m_fAngleEndSyncByNet);
  // Counted back from the end so that the interpolation takes the turn itself: from 170 to -170 a
  // turn of 20 starts at -190, not 340 degrees away.
  m_fAngleBeginSyncByNet = m_fAngleEndSyncByNet - turn;
  m_fTimeSyncByNet = 0;
  m_bIsSyncByNet = bIsSyncByNet && std::abs(turn) > kSameHeading;
  if (!bIsSyncByNet) SetAimPos(m_ptWhiteBallPos + dir);
  return m_bIsSyncByNet;
}

void CueView::AdvanceReceivedTurn() {
  m_fTimeSyncByNet += Clock::Delta();
  m_fAngle = Lerp(m_fAngleBeginSyncByNet, m_fAngleEndSyncByNet, Clamp01(m_fTimeSyncByNet / kReceivedTurnSeconds));
  RefreshPos();
  if (m_fTimeSyncByNet < kReceivedTurnSeconds) return;
  // Cleared before the callback, so that a new turn begun from there is not cancelled.
  m_bIsSyncByNet = false;
  if (auto* controller = MatchController::Instance()) controller->CallBack_StickSyncNetOK(m_bIsFromHitReq);
}

// The direction is not of unit length: it is as long as the cue's distance from the ball, 0.11 at
// rest. The timer restarts even when an unchanged direction is not sent.
void CueView::SendMoveInfo(bool force) {
  const Vec3 direction = m_ptWhiteBallPos - GetObject().Position();
  m_fTimeSendMsgCount = 0;
  const Ref<MatchSender> sender = MatchSender::Instance();
  if (sender && (force || !NearlyEqual(direction, m_v3LastSendDir))) sender->SendMoveStickInfo(direction);
  m_v3LastSendDir = direction;
}

void CueView::ForceSendMoveInfo() {
  if (NeedSendStickPos && CanBeTurned()) SendMoveInfo(true);
}

void CueView::BeginShoot() {
  if (!IsWaiting()) return;
  // Full power draws back from 0.11 to 0.41 at 0.35 / 0.1 = 3.5 metres a second; half power goes
  // to 0.26 at 0.2 / 0.2 = 1. Both values are fixed here, but contact reports the power as it is
  // then.
  const float backswing = kFullBackswing * m_fPowerPercent;
  m_fMaxLenToWhiteBall = kRestDistance + backswing;
  m_fShootSpeed = (kContactDistance + backswing) / (0.3f - 0.2f * m_fPowerPercent);
  m_eShootState = ShootState::E_SHOOTING_STEP_1;
}

void CueView::AdvanceStroke() {
  const float step = Clock::Delta() * m_fShootSpeed;
  if (m_eShootState == ShootState::E_SHOOTING_STEP_1) {
    m_fCurLenToWhiteBall += step;
    if (m_fCurLenToWhiteBall >= m_fMaxLenToWhiteBall) m_eShootState = ShootState::E_SHOOTING_STEP_2;
  } else {
    m_fCurLenToWhiteBall -= step;
    // Returns before RefreshPos, because Hide has already reset the angle and distance.
    if (m_fCurLenToWhiteBall <= kContactDistance) return ShootOnWhiteBall();
  }
  RefreshPos();
}

void CueView::ShootOnWhiteBall() {
  // Hidden first, so that the callback may show the cue again; Hide leaves the power alone.
  Hide();
  if (auto* controller = MatchController::Instance()) controller->CallBack_ShootOnWhiteBall(m_fPowerPercent);
}

void CueView::OnUpdate() {
  if (m_eShootState == ShootState::E_SHOOTING_STEP_1 || m_eShootState == ShootState::E_SHOOTING_STEP_2) {
    AdvanceStroke();
  } else if (IsWaiting() && NeedSendStickPos) {
    // Time in which the cue cannot be turned starts the wait afresh.
    m_fTimeSendMsgCount = CanBeTurned() ? m_fTimeSendMsgCount + Clock::Delta() : 0;
    if (m_fTimeSendMsgCount >= kSendInterval) SendMoveInfo(false);
  } else if (m_bIsSyncByNet) {
    AdvanceReceivedTurn();
  }
}

// A refused press leaves m_bPointerDown false, which makes the drag and click that follow do
// nothing to the cue.
void CueView::EventTrigger_OnPointerDown(const PointerEvent&) {
  m_bPointerDown = m_bPointerDownDrag = false;
  if (!TutorialAllows("pointer_down")) return;
  m_fSensitivityFactor = Clamp(Preferences::GetFloat("bld_set_sensitivitas", 1), 0.5f, 2);
  m_bPointerDown = CanBeTurned();
}

void CueView::EventTrigger_OnDrag(const PointerEvent& event) {
  if (!m_bPointerDown) return;
  // Set before the check below, so that even a drag that turns nothing is not taken for a tap.
  m_bPointerDownDrag = true;
  if (!CanBeTurned()) return;

  float turn = event.delta.x;
  if (!m_cameraController->IsUse3DCamera()) {
    const Vec2 ball = m_cameraController->GetCurrentCamera()->WorldToScreen(CueBallViewPosition());
    const Vec2 now = event.position - ball, before = now - event.delta;
    // The signed angle swept round the ball: from (0, 100) to (100, 0) it is 90 degrees, which
    // turns the cue by 45 at a sensitivity of 1.
    turn = std::atan2(now.x * before.y - now.y * before.x, glm::dot(now, before)) * kDegreesPerRadian;
  }
  const float gain = kDragGain * m_fSensitivityFactor;
  MoveByAngle(gain * turn, gain * event.delta.y);
}

std::optional<Vec3> CueView::BallAt(Vec2 screenPoint) const {
  physics::PhysicsManager& physics = m_table->Physics();
  const auto [origin, direction] = m_cameraController->GetCurrentCamera()->SightThrough(screenPoint);
  if (m_cameraController->IsUse3DCamera()) {
    const auto hit = physics.Dynamics().CastRay(origin, direction, kTapReach, LayerBit(physics::LI_COMM_BALL));
    if (hit && hit->body) return hit->body->position;
  } else if (Vec3 ball; physics.IsClickSameballIn2DView(origin, ball)) {
    return ball;
  }
  return std::nullopt;
}

void CueView::EventTrigger_OnPointerClick(const PointerEvent& event) {
  if (m_bPointerDown && !m_bPointerDownDrag) {
    if (const auto ball = CanBeTurned() ? BallAt(event.position) : std::nullopt) {
      SetAimPos(*ball);
      FollowWithCamera(0);
    }
    // The answer is not used; the call passes the event to the controller while a guide is
    // showing.
    TutorialAllows("pointer_click");
  }
  m_bPointerDown = m_bPointerDownDrag = false;
}

void CueView::EventTrigger_OnPointerUp(const PointerEvent&) { TutorialAllows("pointer_up"); }

void CueView::Describe(Type<CueView>& type) {
  type.Base<Component>()
      .Field("NeedSendStickPos", &CueView::NeedSendStickPos)
      .Method("SetAimPos", &CueView::SetAimPos)
      .Method("MoveByAngle", &CueView::MoveByAngle)
      .Method("GetPowerPercent", &CueView::GetPowerPercent);
}

}  // namespace games::match

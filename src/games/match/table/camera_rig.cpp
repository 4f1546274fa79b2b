/*
 * Keeps two cameras fitted to the screen and walks the view through a cycle: LOOK_ONLY,
 * LOOK_TO_STICK, STICK_CONTROL, STICK_TO_LOOK and back. BeginMove sets up the two passing states,
 * OnUpdate advances them, and FinishMove ends them through ViewToWaitPlayerShoot or
 * ViewToLookOnly, which tell the controller. With the 2D camera in use those two are called at
 * once, so the controller gets the same calls in either view.
 */
#include "games/match/table/camera_rig.h"

#include "engine/render/screen.h"
#include "games/match/flow/match_controller.h"

namespace games::match {
namespace {

using enum StateOf3D;

constexpr float kDesignAspect = 16.f / 9;

/// The turn about y that takes +x onto a direction.
float Bearing(Vec3 direction) { return std::atan2(-direction.z, direction.x) * kDegreesPerRadian; }

}  // namespace

void CameraRig::OnCreate() {
  // Read before the first FitToScreen, which scales from these design values, so that repeated
  // resizes do not add up.
  m_designHalfHeight = m_goCamera2D->halfHeight;
  m_designFieldOfView = m_goCamera3D->fieldOfView;
  for (const auto& camera : {m_goCamera2D, m_goCamera3D}) camera->GetObject().SetActive(false);
  Screen::Resized().Add(this, &CameraRig::FitToScreen);
  FitToScreen();
}

/// A view that is narrower than the design takes in more above and below, so that the table's ends are never cut off.
void CameraRig::FitToScreen() {
  // A 4:3 view gives (16/9) / (4/3) = 1.33 and keeps the design's width; a wider view than the
  // design gives 1. The field of view grows by the tangent of its half angle, which the visible
  // height follows: 60 degrees become about 75, not 80.
  const float growth = std::max(kDesignAspect / m_goCamera2D->Aspect(), 1.f);
  m_goCamera2D->halfHeight = m_designHalfHeight * growth;
  m_goCamera3D->fieldOfView =
      2 * std::atan(std::tan(m_designFieldOfView / 2 * kRadiansPerDegree) * growth) * kDegreesPerRadian;
}

void CameraRig::AdaptScreen(ScreenAdaptType screenAdaptType, float fScreenUseagePercent) {
  if (!m_letterboxes) return;
  m_goCamera2D->clearing = Camera::Clearing::Color;
  m_goCamera2D->background = kBlack;
  const float share = screenAdaptType == ScreenAdaptType::WidthTooSmall ? fScreenUseagePercent : 1;
  // A share of 0.8 leaves a bar of 0.1 above and below. FitToScreen comes after this, so that it
  // works with the new viewport.
  m_goCamera2D->viewport = m_goCamera3D->viewport = {0, (1 - share) / 2, 1, share};
  FitToScreen();
}

void CameraRig::SetPostProcessingType(int iType) {
  constexpr std::array kReach{0.f, 1.f, 1.5f, 2.f, 3.f};
  m_goCamera2D->edgeFilter = m_goCamera3D->edgeFilter = iType >= 0 && iType < std::ssize(kReach) ? kReach[iType] : 0;
}

void CameraRig::SetCameraType(CameraType type) {
  if (type != m_cameraType) SetCameraTypeImmediately(type);
}

void CameraRig::SetCameraTypeImmediately(CameraType type) {
  m_cameraType = type == CameraType::CT_3D ? type : CameraType::CT_2D;
  m_goCamera2D->GetObject().SetActive(!IsUse3DCamera());
  m_goCamera3D->GetObject().SetActive(IsUse3DCamera());
  CameraTypeChanged.Raise();
  if (IsUse3DCamera()) {
    Place3D(m_pt3D, m_pt3DLookAt);
  } else if (IsMoving()) {
    // The view from above shows no swing, so a move under way is completed now and the controller
    // is not kept waiting.
    FinishMove();
  }
}

void CameraRig::Place3D(Vec3 position, Vec3 lookAt) {
  m_goCamera3D->GetObject().SetPosition(position);
  m_goCamera3D->GetObject().LookAt(lookAt);
}

void CameraRig::Change3DView(Vec3 cueBall, Vec3 cue, float fDeltaY) {
  if (m_stateOf3D != LOOK_TO_STICK && m_stateOf3D != STICK_CONTROL) return;
  m_f3DViewLenPercent = Clamp01(m_f3DViewLenPercent - 0.005f * fDeltaY);
  // At the usual zoom of 1/3 the camera sits 1.33 from the cue ball at a tilt of 30 degrees; the
  // range runs from 0.5 at 20 degrees to 3 at 50.
  const float tilt = Lerp(20.f, 50, m_f3DViewLenPercent), distance = Lerp(0.5f, 3, m_f3DViewLenPercent);
  const Vec3 aim = Normalized(cueBall - cue);
  m_pt3DStickControll = cueBall + AngleAxis(tilt, {aim.z, 0, -aim.x}) * (-aim * distance);
  m_pt3DStickControllLookAt = cueBall + 0.4f * aim;
  // During LOOK_TO_STICK the pose is just stored, and ViewToWaitPlayerShoot takes it up at the
  // end.
  if (m_stateOf3D == STICK_CONTROL) Place3D(m_pt3DStickControll, m_pt3DStickControllLookAt);
}

void CameraRig::PreShowWaitPlayerShoot(Vec3 cueBall, Vec3 cue) {
  if (m_stateOf3D != LOOK_ONLY) return;
  m_f3DViewLenPercent = kUsualZoom;
  // Set before Change3DView, which ignores calls in LOOK_ONLY and would leave the goal of the move
  // out of date.
  m_stateOf3D = LOOK_TO_STICK;
  Change3DView(cueBall, cue, 0);
  if (!IsUse3DCamera()) return ViewToWaitPlayerShoot();
  BeginMove({m_pt3D, m_pt3DLookAt},
            {m_pt3DStickControll, m_pt3DStickControllLookAt, Bearing(cueBall - m_pt3DStickControll)});
}

void CameraRig::TurnViewToLookOnly(bool bShoot) {
  // Stored before the state check, so that a call made during STICK_TO_LOOK still decides what
  // FinishMove passes on.
  m_bShootAfterViewToLook = bShoot;
  if (m_stateOf3D != STICK_CONTROL) return;
  if (!IsUse3DCamera()) return ViewToLookOnly(false, bShoot);
  m_stateOf3D = STICK_TO_LOOK;
  BeginMove({m_pt3DStickControll, m_pt3DStickControllLookAt, Bearing(m_goCamera3D->GetObject().Forward())},
            {m_pt3D, m_pt3DLookAt});
}

void CameraRig::BeginMove(const Camera3DMoveInfo& begin, const Camera3DMoveInfo& end) {
  m_3dMovingBeginInfo = begin;
  m_3dMovingEndInfo = end;
  m_f3DViewChangeTime = 0;
  // From 0.2 to 0.5 seconds; a quarter turn takes 0.35. One of the two angles is 0 and Bearing
  // gives at most 180 either way, so a plain blend turns the short way.
  m_f3DTotalViewChangeTime = 0.2f + 0.3f * std::abs(end.fAngle - begin.fAngle) / 180;
  Log::Info("change view time : {}", m_f3DTotalViewChangeTime);
}

void CameraRig::OnUpdate() {
  if (!IsMoving()) return;
  m_f3DViewChangeTime += Clock::Delta();
  if (m_f3DViewChangeTime >= m_f3DTotalViewChangeTime) return FinishMove();

  const Camera3DMoveInfo &from = m_3dMovingBeginInfo, &to = m_3dMovingEndInfo;
  const float t = m_f3DViewChangeTime / m_f3DTotalViewChangeTime;
  const Vec3 lookAt = Lerp(from.ptLookAt, to.ptLookAt, t);
  // Blends distance, height and angle round the look-at point rather than the positions
  // themselves, so the camera swings in an arc instead of cutting straight across.
  const Vec3 behind(-Lerp(from.LenOfXZPlane(), to.LenOfXZPlane(), t), Lerp(from.ptPos.y, to.ptPos.y, t), 0);
  Place3D(lookAt + AngleAxis(Lerp(from.fAngle, to.fAngle, t), kUp) * behind, lookAt);
}

void CameraRig::FinishMove() {
  if (m_stateOf3D == LOOK_TO_STICK) return ViewToWaitPlayerShoot();
  ViewToLookOnly(false, m_bShootAfterViewToLook);
}

void CameraRig::ViewToWaitPlayerShoot() {
  if (m_stateOf3D != LOOK_ONLY && m_stateOf3D != LOOK_TO_STICK) return;
  m_stateOf3D = STICK_CONTROL;
  Place3D(m_pt3DStickControll, m_pt3DStickControllLookAt);
  if (auto* controller = MatchController::Instance()) controller->CallBack_CameraViewToSitckOK();
}

void CameraRig::ViewToLookOnly(bool bForce, bool bShoot) {
  if (!bForce && m_stateOf3D != STICK_CONTROL && m_stateOf3D != STICK_TO_LOOK) return;
  m_stateOf3D = LOOK_ONLY;
  Place3D(m_pt3D, m_pt3DLookAt);
  if (auto* controller = MatchController::Instance()) controller->CallBack_CameraViewToLookOK(bShoot);
}

void CameraRig::Describe(Type<CameraRig>& type) {
  type.Base<Component>()
      .Field("m_goCamera2D", &CameraRig::m_goCamera2D)
      .Field("m_goCamera3D", &CameraRig::m_goCamera3D)
      .Field("m_pt3D", &CameraRig::m_pt3D)
      .Field("m_pt3DLookAt", &CameraRig::m_pt3DLookAt)
      .Field("letterboxes", &CameraRig::m_letterboxes)
      .Method("SetCameraType", &CameraRig::SetCameraType)
      .Method("AutoChangeCameraType", &CameraRig::AutoChangeCameraType)
      .Method("IsUse3DCamera", &CameraRig::IsUse3DCamera)
      .Method("GetCurrentCamera", &CameraRig::GetCurrentCamera)
      .Method("SetPostProcessingType", &CameraRig::SetPostProcessingType);
}

}  // namespace games::match

// The two cameras on the table: one straight above it, and one that swings between an overview and a place behind the
// cue. The view from above passes through the same states, at once.
#pragma once

#include "engine/render/world/camera.h"
#include "games/prelude.h"

namespace games::match {

enum class CameraType { CT_3D, CT_2D };
enum class StateOf3D { NONE, LOOK_ONLY, LOOK_TO_STICK, STICK_CONTROL, STICK_TO_LOOK };
enum class ScreenAdaptType { Default, WidthTooSmall, WidthTooBig };

class CameraRig : public Component {
 public:
  static void Describe(Type<CameraRig>& type);

  /// Both cameras are off until this.
  void ApplyURPCamera() { SetCameraTypeImmediately(m_cameraType); }
  /// On a narrow screen, keeps the cameras to that share of its height, if this rig letterboxes.
  void AdaptScreen(ScreenAdaptType screenAdaptType, float fScreenUseagePercent);
  /// From 1 to 4 softens edges, ever more widely; any other value does not.
  void SetPostProcessingType(int iType);

  void SetCameraTypeImmediately(CameraType type);
  void SetCameraType(CameraType type);
  void AutoChangeCameraType() { SetCameraType(IsUse3DCamera() ? CameraType::CT_2D : CameraType::CT_3D); }
  bool IsUse3DCamera() const { return m_cameraType == CameraType::CT_3D; }
  bool IsCanStickMove() const { return !IsUse3DCamera() || m_stateOf3D == StateOf3D::STICK_CONTROL; }
  Ref<Camera> GetCurrentCamera() const { return IsUse3DCamera() ? m_goCamera3D : m_goCamera2D; }
  StateOf3D State() const { return m_stateOf3D; }

  // The controller is told whenever either view is reached.
  /// Moves from the overview to behind the cue.
  void PreShowWaitPlayerShoot(Vec3 cueBall, Vec3 cue);
  void ViewToWaitPlayerShoot();
  /// Follows the cue. A positive `fDeltaY` brings the camera closer and lower.
  void Change3DView(Vec3 cueBall, Vec3 cue, float fDeltaY);
  /// Moves from behind the cue to the overview.
  void TurnViewToLookOnly(bool bShoot);
  /// Jumps there; from any state with `bForce`.
  void ViewToLookOnly(bool bForce, bool bShoot);

  CameraType m_cameraType = CameraType::CT_2D;
  Event<> CameraTypeChanged;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Camera3DMoveInfo {
    Vec3 ptPos, ptLookAt;
    float fAngle = 0;  ///< The bearing of the viewing direction.

    float LenOfXZPlane() const { return glm::length(Vec2(ptPos.x - ptLookAt.x, ptPos.z - ptLookAt.z)); }
  };

  static constexpr float kUsualZoom = 1.f / 3;

  void FitToScreen();
  void Place3D(Vec3 position, Vec3 lookAt);
  void BeginMove(const Camera3DMoveInfo& begin, const Camera3DMoveInfo& end);
  void FinishMove();
  bool IsMoving() const { return m_stateOf3D == StateOf3D::LOOK_TO_STICK || m_stateOf3D == StateOf3D::STICK_TO_LOOK; }

  Ref<Camera> m_goCamera2D, m_goCamera3D;
  bool m_letterboxes = true;
  float m_designHalfHeight = 0, m_designFieldOfView = 0;

  StateOf3D m_stateOf3D = StateOf3D::LOOK_ONLY;
  Vec3 m_pt3D{-2.395f, 1.037f, 0}, m_pt3DLookAt{-0.1f, 0, 0};
  Vec3 m_pt3DStickControll{0}, m_pt3DStickControllLookAt{0};
  float m_f3DViewLenPercent = kUsualZoom;
  Camera3DMoveInfo m_3dMovingBeginInfo{}, m_3dMovingEndInfo{};
  float m_f3DViewChangeTime = 0, m_f3DTotalViewChangeTime = 0;
  bool m_bShootAfterViewToLook = false;
};

}  // namespace games::match

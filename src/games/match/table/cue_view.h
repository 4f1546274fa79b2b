// The cue: where it points, how it is turned by touch and by the other player, and its stroke.
#pragma once

#include "engine/canvas/input/pointer_event.h"
#include "games/match/table/camera_rig.h"

namespace games::match {

class TableView;

enum class ShootState {
  E_HIDE,
  E_WAIT_SHOOT,
  E_SHOOTING_STEP_1,  ///< The backswing.
  E_SHOOTING_STEP_2,  ///< The forward stroke.
  E_WILL_HIDE,
};

/// Its object lies behind the cue ball, and looks at it.
class CueView : public Component {
 public:
  explicit CueView(Ref<TableView> table) : m_table(table) {}
  static void Describe(Type<CueView>& type);

  ShootState State() const { return m_eShootState; }
  /// Takes the cue ball's position. A hidden cue appears, pointing at the ball that should be hit first.
  void ShowWaitPlayerShoot(bool bFirstShoot = false);
  void Hide();
  void ChangeStickByCameraType();
  void OneGameRestart();

  /// A direction that comes by net is turned to over half a second, and the controller is told when that is done.
  /// Gives whether such a turn has begun, which it does not when the cue already points there.
  bool SetAimDir(Vec3 dir, bool bIsSyncByNet, bool bIsFromHitReq);
  void SetAimPos(Vec3 point);
  /// Clockwise from above, in degrees. `dCameraY` brings the camera behind the cue closer.
  void MoveByAngle(float dAngle, float dCameraY);
  /// Tells the other player the direction now, even if it has not changed.
  void ForceSendMoveInfo();

  void SetPowerPercent(float percent) { m_fPowerPercent = Clamp01(percent); }
  float GetPowerPercent() const { return m_fPowerPercent; }
  /// The controller is told when the tip meets the ball.
  void BeginShoot();

  void EventTrigger_OnPointerDown(const PointerEvent& event);
  void EventTrigger_OnDrag(const PointerEvent& event);
  void EventTrigger_OnPointerUp(const PointerEvent& event);
  void EventTrigger_OnPointerClick(const PointerEvent& event);

  bool NeedSendStickPos = false;  ///< The local player is aiming.

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool IsWaiting() const { return m_eShootState == ShootState::E_WAIT_SHOOT; }
  bool CanBeTurned() const { return IsWaiting() && m_cameraController->IsCanStickMove(); }
  Vec3 CueBallViewPosition() const;
  std::optional<Vec3> BallAt(Vec2 screenPoint) const;
  void RefreshPos();
  void FollowWithCamera(float dCameraY);
  void SendMoveInfo(bool force);
  void AdvanceReceivedTurn();
  void AdvanceStroke();
  void ShootOnWhiteBall();

  const Ref<TableView> m_table;
  Ref<CameraRig> m_cameraController;
  Ref<SceneObject> m_goStick2D, m_goStick3D;

  ShootState m_eShootState = ShootState::E_HIDE;
  Vec3 m_ptWhiteBallPos{0};
  float m_fAngle = 0;
  float m_fCurLenToWhiteBall = 0;
  float m_fMaxLenToWhiteBall = 0;  ///< At the end of the backswing.
  float m_fPowerPercent = 0;
  float m_fShootSpeed = 1;

  float m_fSensitivityFactor = 1;
  bool m_bPointerDown = false, m_bPointerDownDrag = false;

  float m_fTimeSendMsgCount = 0;
  Vec3 m_v3LastSendDir{0, -1, 0};

  bool m_bIsSyncByNet = false, m_bIsFromHitReq = false;
  float m_fAngleBeginSyncByNet = 0, m_fAngleEndSyncByNet = 0;
  float m_fTimeSyncByNet = 0;
};

}  // namespace games::match

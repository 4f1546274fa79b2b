// The ring round a ball in hand, by which it is dragged across the table in the view from above.
#pragma once

#include "games/match/hud/controls/touch_control.h"
#include "games/match/table/camera_rig.h"

namespace games::match {

/// The ring is its object's parent. The controller moves the ball; this only reports the drag.
class BallDragArea : public TouchControl {
 public:
  static void Describe(Type<BallDragArea>& type);

  /// Null hides the ring. It ends any drag.
  void SetTargetBall(Ref<SceneObject> target);
  Ref<SceneObject> TargetBall() const { return m_goTarget; }
  /// Puts the ring on the ball, and takes off the mark of a forbidden place.
  void RefreshPos();
  /// A ball that is still held goes back to where it was picked up.
  void CheckPosWhenTimeOut();

  // What the pointer does, for a player that has none.
  void PickUp();
  /// Gives whether the ball could be put down there.
  bool DragBy(Vec2 screenDelta);
  void PutDown();

  void EventTrigger_OnPointerDown(const PointerEvent&) override { PickUp(); }
  void EventTrigger_OnDrag(const PointerEvent& event) override { DragBy(event.delta); }
  void EventTrigger_OnPointerUp(const PointerEvent&) override { PutDown(); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override { FollowBall(); }
  bool CanDrag() const { return m_goTarget && m_cameraController && !m_cameraController->IsUse3DCamera(); }
  void FollowBall();

  Ref<CameraRig> m_cameraController;
  Ref<SceneObject> m_rcTsRootNode, m_goIconPosIllegal, m_goTarget;
  bool m_bPointerDown = false;
  Vec3 m_posPointerDown{0};
};

}  // namespace games::match

/*
 * Turns pointer movement on the ring into calls to the match controller, which moves the ball and
 * judges the place. A drag runs from PickUp through DragBy to PutDown, tied together by
 * m_bPointerDown, and a time-out can end it early. While a target is set, the ring is placed on
 * the ball's screen position again at each late update. A successful put-down is also sent to the
 * server.
 */
#include "games/match/hud/ball_drag_area.h"

#include "games/match/flow/match_controller.h"
#include "games/match/flow/match_sender.h"
#include "games/match/hud/parts.h"
#include "games/match/table/table_scene.h"

namespace games::match {

void BallDragArea::OnCreate() {
  if (const Ref<TableScene> scene = TableScene::Instance()) m_cameraController = scene->Get<CameraRig>();
  m_rcTsRootNode = GetObject().Parent();
  m_goIconPosIllegal = PartOf(*this, "ImgPosIllegal");
  // Starts hidden. The root node must be found before this, since SetTargetBall uses it.
  SetTargetBall(nullptr);
}

void BallDragArea::SetTargetBall(Ref<SceneObject> target) {
  m_goTarget = target;
  m_rcTsRootNode->SetActive(bool(target));
  m_bPointerDown = false;
  RefreshPos();
}

void BallDragArea::RefreshPos() {
  FollowBall();
  SetShown(m_goIconPosIllegal, false);
}

void BallDragArea::FollowBall() {
  // Without a ball or a camera rig the ring stays where it is.
  if (!m_goTarget || !m_cameraController) return;
  const Vec2 onScreen = m_cameraController->GetCurrentCamera()->WorldToScreen(m_goTarget->Position());
  // A local position is relative to the ring's parent, so the screen point is converted into that
  // parent's space.
  m_rcTsRootNode->SetLocalPosition({m_rcTsRootNode->At<RectTransform>("..")->ScreenToLocal(onScreen), 0});
}

void BallDragArea::PickUp() {
  MatchController* controller = MatchController::Instance();
  if (!controller || !CanDrag()) return;
  m_bPointerDown = true;
  // Kept so that the controller can be given the starting place when the drag ends.
  m_posPointerDown = m_goTarget->Position();
  if (controller->DraggedColorBall()) {
    controller->CallBack_MoveColorBall_OnBegin();
  } else {
    controller->CallBack_MoveWhiteBall_OnBegin();
  }
}

bool BallDragArea::DragBy(Vec2 screenDelta) {
  MatchController* controller = MatchController::Instance();
  // CanDrag is asked again on each move, so a switch to the 3D camera stops the ball without
  // ending the press.
  if (!controller || !m_bPointerDown || !CanDrag()) return false;
  const bool allowed = controller->DraggedColorBall() ? controller->CallBack_MoveColorBall_OnDrag(screenDelta)
                                                      : controller->CallBack_MoveWhiteBall_OnDrag(screenDelta);
  FollowBall();
  SetShown(m_goIconPosIllegal, !allowed);
  return allowed;
}

void BallDragArea::PutDown() {
  MatchController* controller = MatchController::Instance();
  const Ref<SceneObject> ball = m_goTarget;
  // The flag is cleared before the other checks, so the drag ends even when there is no controller
  // or ball.
  if (!std::exchange(m_bPointerDown, false) || !controller || !ball) return;
  const Ref<MatchSender> sender = MatchSender::Instance();
  // A result of 0 means that the cue ball is being dragged.
  if (const int color = controller->DraggedColorBall()) {
    const bool put = controller->CallBack_MoveColorBall_OnEnd(ball->Position(), m_posPointerDown);
    if (put && sender) sender->SendMoveColorBallInfo(color, 0, kBallPutDown);
  } else {
    const bool put = controller->CallBack_MoveWhiteBall_OnEnd(ball->Position(), m_posPointerDown);
    // Sent only if the controller accepted the put-down. The position is read after that call, so
    // it includes any move the controller made.
    if (put && sender) sender->SendMoveWhiteBallInfo(ball->Position(), 0, kBallPutDown);
  }
  RefreshPos();
}

void BallDragArea::CheckPosWhenTimeOut() {
  MatchController* controller = MatchController::Instance();
  if (!std::exchange(m_bPointerDown, false) || !controller) return;
  // The start is passed both as the place to put the ball and as the place it came from. Unlike
  // PutDown, this sends no message itself.
  controller->CallBack_MoveWhiteBall_OnEnd(m_posPointerDown, m_posPointerDown);
  RefreshPos();
}

void BallDragArea::Describe(Type<BallDragArea>& type) {
  type.Base<TouchControl>()
      .Method("SetTargetBall", &BallDragArea::SetTargetBall)
      .Method("RefreshPos", &BallDragArea::RefreshPos)
      .Method("CheckPosWhenTimeOut", &BallDragArea::CheckPosWhenTimeOut);
}

}  // namespace games::match

/*
 * Gives the cue ball its aim guide and a timed glide to a given point. SetAimDir and
 * SetShowAimLine mark the guide dirty, and OnUpdate recasts it at most once a frame;
 * RefreshAimLine does so at once. A glide runs from SetPosByNet through AdvanceGlide to
 * SyncByNetEnd, which reports to the controller. SetAimBall must come before the guide is shown or
 * hidden, as the marker is used without a check.
 */
#include "games/match/table/cue_ball_view.h"

#include "games/match/flow/match_controller.h"
#include "games/match/flow/match_table.h"
#include "games/match/table/table_view.h"

namespace games::match {
namespace {

bool MayHitFirst(int ballId) {
  // Without a table model, any ball may be hit first.
  const MatchTable* model = MatchTable::Find();
  return !model || model->IsNowPlayerCanFirstHitBall(ballId);
}

}  // namespace

void CueBallView::OnCreate() {
  m_goMoveHand = CopyLoaded("MoveHand", GetObject(), "MoveHand");
  m_goMoveHand->SetActive(false);
}

void CueBallView::SetAimBall(Ref<SceneObject> marker) {
  m_aimRender = marker->At<AimMarker>(".");
  m_aimRender->SetTable(m_table);
  marker->SetActive(false);
}

void CueBallView::SetShowAimLine(bool show) {
  m_bNeedShowAimLine = m_bAimLineDirty = show;
  if (!show) m_aimRender->GetObject().SetActive(false);
}

void CueBallView::SetAimDir(Vec3 dir) {
  m_v3AimDir = Normalized(dir);
  // Compared with the direction last drawn, not the last one set, so that small steps add up until
  // they count.
  if (!NearlyEqual(m_v3AimDir, m_v3LastAimDir)) m_bAimLineDirty = true;
}

void CueBallView::RefreshAimLine() {
  if (m_bNeedShowAimLine) ShowAimLine();
}

void CueBallView::ShowAimLine() {
  m_v3LastAimDir = m_v3AimDir;
  m_bAimLineDirty = false;
  physics::PhysicsManager& physics = m_table->Physics();
  const auto cast = m_v3AimDir == Vec3(0) ? physics::AimCast() : physics.CastAim(GetObject().Position(), m_v3AimDir);
  const physics::AimHitInfo& hit = cast.info;
  physics.SetAimHitInfo(hit);
  m_aimRender->GetObject().SetActive(cast.isHit);

  if (hit.iAimHitType == physics::kAimBall) {
    m_aimRender->SetAimToBall(MayHitFirst(hit.iBallID), cast.origin, hit.ptAimHitCenter, hit.v3AimWhiteBallRefectDir,
                              cast.objectBall, hit.v3HitBallDir);
    Log::Info("guide test hit ball dir : {}", hit.v3HitBallDir.z / hit.v3HitBallDir.x);
  } else if (hit.iAimHitType == physics::kAimCushion) {
    m_aimRender->SetAimToBoard(cast.origin, hit.ptAimHitCenter);
  } else if (cast.isHit) {
    m_aimRender->SetAimToPocket(cast.origin, hit.ptAimHitCenter);
  }
}

void CueBallView::SetPosByNet(Vec3 point, float seconds, int state) {
  m_fTotalSyncTime = seconds;
  m_fSyncTime = 0;
  m_posSyncBegin = GetObject().Position();
  // The ball keeps its own height. A new target in mid-glide starts from wherever the ball is by
  // then.
  m_posSyncEnd = {point.x, m_posSyncBegin.y, point.z};
  m_iMoveState = state;
  m_bSyncPosByNet = true;
  // Comes last, because SyncByNetEnd reads the target and state and clears the flag set above. A
  // ball that is already there finishes, and calls the controller, within this call.
  if (NearlyEqual(m_posSyncBegin, m_posSyncEnd)) SyncByNetEnd();
}

void CueBallView::AdvanceGlide() {
  m_fSyncTime += Clock::Delta();
  // Checked before the division, so a duration of 0 ends the glide here.
  if (m_fSyncTime >= m_fTotalSyncTime) return SyncByNetEnd();
  GetObject().SetPosition(Lerp(m_posSyncBegin, m_posSyncEnd, m_fSyncTime / m_fTotalSyncTime));
}

void CueBallView::SyncByNetEnd() {
  GetObject().SetPosition(m_posSyncEnd);
  // Cleared before the callback, so that a new glide started from there is not switched off again.
  m_bSyncPosByNet = false;
  if (auto* controller = MatchController::Instance()) {
    controller->CallBack_WhiteBallSyncNetOK(m_posSyncEnd, m_iMoveState);
  }
}

void CueBallView::OnUpdate() {
  if (m_bNeedShowAimLine && m_bAimLineDirty) ShowAimLine();
  if (m_bSyncPosByNet) AdvanceGlide();

  m_goMoveHand->SetActive(m_bSyncPosByNet);
  if (!m_bSyncPosByNet) return;
  m_goMoveHand->SetPosition(GetObject().Position() + kUp * (m_table->Physics().BallRadius() + 0.001f));
  m_goMoveHand->SetEuler(Vec3(0));
}

void CueBallView::Describe(Type<CueBallView>& type) {
  type.Base<Component>()
      .Method("SetShowAimLine", &CueBallView::SetShowAimLine)
      .Method("RefreshAimLine", &CueBallView::RefreshAimLine);
}

}  // namespace games::match

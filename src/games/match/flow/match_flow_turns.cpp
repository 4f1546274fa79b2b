// A turn: its opening, the cue ball in hand, the shot, and the clock's end.

#include "engine/core/text/format.h"
#include "engine/host/host.h"
#include "framework/config/globe_text.h"
#include "games/match/flow/match_flow.h"
#include "games/match/flow/views.h"
#include "games/shared/sound_manage.h"

namespace games::match {
namespace {

constexpr const char* kTimeOutTip = "timeOut";

// Zero or a negative number stands for no tip and gives an empty string.
std::string TipText(int number) { return number > 0 ? AG_GameText::GetText(number) : std::string(); }

}  // namespace

void MatchFlow::BeginTurn(const HitServerDef& turn) {
  // Local strokes stay refused until StartOwnTurn has set everything up.
  m_bOwnTurnOpen = false;
  Table().m_iNowShootPlayer = Table().SeatFromWire(turn.cTableNumExtra);
  Table().m_iBallPotComboNum = turn.cBallPotComboCount;
  SetAimingShown(false);
  // The cue and the cue ball may not exist yet at this point, which is why both are tested here
  // and in SetAimingShown.
  if (Cue()) Cue()->Hide();
  View()->ClearAllBallLightEff();
}

void MatchFlow::StartTurn(const HitServerDef& turn, bool firstShoot) {
  const int turnSeconds = Table().SendCardTime;
  // The server's remaining time is used when it is positive, but never more than a full turn. With
  // a turn of 30 seconds, 12 starts the clock at 12, 45 starts it at 30, and 0 starts it at 30.
  const int clockStart = turn.cShowSendTime > 0 ? std::min<int>(turn.cShowSendTime, turnSeconds) : turnSeconds;
  Physics().ShowWaitPlayerShoot(firstShoot, turn.cIfAfterAgainLogin == 1);
  if (turn.cWhiteBallState == WhiteBallState::kBreak) m_gameAniLayer->ShowAniGameStart(Table().IsSelfNowShootPlayer());
  Table().IsSelfNowShootPlayer() ? StartOwnTurn(turn, clockStart) : StartOtherTurn(turn, clockStart);
  m_ballSideLayer->ResetSideInfo();
  OnTurnShown();
  Sender().SendPlayerTimeBegin();
  // Listeners are told last, when the views already show the turn.
  TurnStarted.Raise(turn);
}

void MatchFlow::StartOwnTurn(const HitServerDef& turn, int clockStart) {
  if (turn.cWhiteBallState != WhiteBallState::kBreak) shared::BLD_SoundManage::PlayEffectSound("sound_8ball_beep");
  if (shared::BLD_SoundManage::GetShakeOn()) Host::Vibrate();
  const TurnOpening opening = OpenOwnTurn(turn);
  ShowTip(TipText(opening.tip));

  m_cameraController->ViewToLookOnly(true, false);
  Cue()->NeedSendStickPos = true;
  m_gameMainUI->ShowShootController(true);
  m_stickTouchLayer->Set3DStick(Cue());
  // The ball can be dragged only when the opening gives it in hand; a null target switches
  // dragging off.
  m_ballMoveTouchLayer->SetTargetBall(opening.cueBallInHand ? &CueBall()->GetObject() : nullptr);
  m_gameMainUI->SetPlayerTimer(MatchTable::kOwnLocalSeat, clockStart, Table().SendCardTime, true);
  Cue()->ShowWaitPlayerShoot();
  // The cue's position is read after the cue has been shown for the new turn, so the camera gets
  // the current one.
  m_cameraController->PreShowWaitPlayerShoot(CueBallPosition(), CuePosition());
  HighlightBallsOn();
  // This comes last because from here on PlayerShoot accepts a stroke from this player.
  m_bOwnTurnOpen = true;
}

void MatchFlow::StartOtherTurn(const HitServerDef& turn, int clockStart) {
  const TurnOpening opening = OpenOtherTurn(turn);
  // The time-out tip of the turn before may still be playing, and it is not replaced.
  if (!m_gameAniLayer->IsShowingAni(kTimeOutTip)) ShowTip(TipText(opening.tip));

  Cue()->NeedSendStickPos = false;
  ReleaseControls();
  m_gameMainUI->SetPlayerTimer(MatchTable::kOtherLocalSeat, clockStart, Table().SendCardTime, false);
  Cue()->ShowWaitPlayerShoot();
  m_cameraController->TurnViewToLookOnly(false);
  CueBall()->SetShowAimLine(true);
}

void MatchFlow::ReleaseControls() {
  m_stickTouchLayer->Set3DStick(nullptr);
  m_ballMoveTouchLayer->SetTargetBall(nullptr);
}

void MatchFlow::SetAimingShown(bool shown) {
  m_gameMainUI->ShowShootController(shown);
  if (CueBall()) CueBall()->SetShowAimLine(shown);
}

void MatchFlow::ResumeAiming() {
  SetAimingShown(true);
  Cue()->ShowWaitPlayerShoot();
  Cue()->NeedSendStickPos = true;
}

// The direction runs from the cue to the ball, as it does in PlayerShoot, so the aim line shows
// where the stroke will go.
void MatchFlow::CallBack_StickMoving(Vec3 cuePosition) { CueBall()->SetAimDir(CueBallPosition() - cuePosition); }

void MatchFlow::CallBack_CameraViewToSitckOK() { CueBall()->SetShowAimLine(true); }

void MatchFlow::CallBack_CameraViewToLookOK(bool shoot) {
  // The balls start only when the camera has arrived, and only if its move was made for a shot.
  if (shoot) m_3DScene->BeginShoot();
}

Vec3 MatchFlow::WorldDelta(Vec2 screenDelta) const {
  const auto camera = m_cameraController->GetCurrentCamera();
  // Subtracting the point where the screen's origin lands removes the camera's own position and
  // leaves the displacement alone.
  return camera->ScreenToWorld(Vec3(screenDelta, 0)) - camera->ScreenToWorld(Vec3(0));
}

void MatchFlow::CallBack_MoveWhiteBall_OnBegin() {
  // The menu closes for either player; what follows is for the one whose turn it is.
  m_gameMainUI->ShowMainMenu(false);
  if (!Table().IsSelfNowShootPlayer()) return;
  SetAimingShown(false);
  Cue()->Hide();
}

bool MatchFlow::CallBack_MoveWhiteBall_OnDrag(Vec2 screenDelta) {
  return Table().IsSelfNowShootPlayer() &&
         Physics().TryToDragWhiteBallTo(CueBallPosition() + WorldDelta(screenDelta), IsCueBallRestricted());
}

bool MatchFlow::CallBack_MoveWhiteBall_OnEnd(Vec3 posNew, Vec3 posOld) {
  if (!Table().IsSelfNowShootPlayer()) return false;
  const bool placed = Physics().TryToPutWhiteBallTo(posNew, posOld);
  // Aiming resumes whether or not the new place was accepted, since OnBegin has hidden the cue and
  // the aim line.
  ResumeAiming();
  return placed;
}

bool MatchFlow::PlayerShoot(float power, bool received) {
  // A local stroke needs an open turn, except in the guide; a received one does not. The least
  // power applies to both. On false nothing has changed, so the caller can go on with something
  // else.
  if (power < kLeastPower || (!received && !m_bOwnTurnOpen && !IsShowingGuide())) return false;
  // Closing the turn at once keeps a second stroke from being played in it.
  m_bOwnTurnOpen = false;
  const Vec3 direction = Normalized(CueBallPosition() - CuePosition());
  SetAimingShown(false);
  Cue()->SetPowerPercent(power);
  received ? m_cameraController->ViewToLookOnly(true, true) : m_cameraController->TurnViewToLookOnly(true);
  // The time left is sent with the hit request, so it is read before the timer is stopped.
  const int secondsLeft = m_gameMainUI->GetLeftSendTime();
  m_gameMainUI->StopPlayerTimer();
  OnShot();
  ReleaseControls();
  View()->ClearAllBallLightEff();
  // A received shot is not computed here: HandleHitResult has already loaded it into the physics.
  if (!received) {
    const Vec2 spin(m_ballSideLayer->SideRadiusPercent(), m_ballSideLayer->m_fSideAngle);
    PlayerShootBall(direction, spin, power);
    if (!IsShowingGuide()) Sender().SendHitReq(direction, spin, power, secondsLeft);
  }
  // The lock holds while the balls roll, and EndShot releases it.
  if (!IsShowingGuide()) Sender().LockMsg();
  return true;
}

void MatchFlow::PlayerShootBall(Vec3 direction, Vec2 spin, float power) {
  physics::PhysicsManager& engine = Physics();
  physics::BallListener& cueBall = engine.Ball(physics::BallListener::kCueBall);
  // The guide is drawn a frame after the cue turns; a shot in that frame must not keep the promise of the one before.
  engine.SetAimHitInfo(engine.CastAim(cueBall.Body.position, direction).info);
  engine.SetImpulse(physics::CueImpulse(engine, cueBall.Body.position, direction, spin.x, spin.y, power));
  engine.StartShot(cueBall);
}

void MatchFlow::CallBack_PhysicAllBallStop(int firstHit, int64_t ticks, int64_t pureTicks) {
  if (IsShowingGuide()) return;
  ++Table().m_iTotalShootCount;
  Sender().SendHitResult_ByByte(Physics(), firstHit, ticks, pureTicks);
}

void MatchFlow::EndShot() {
  Sender().UnLockMsg();
  ShotEnded.Raise();
  // This does nothing unless the game is in the background; there, the link is closed once the
  // shot is over.
  TryCloseConnet_OnBackGround(true);
}

void MatchFlow::CallBack_PlayerTimeOut() {
  MatchTable& table = Table();
  const bool own = table.IsSelfNowShootPlayer();
  // A stroke already drawn to at least the least power is played in place of the time-out.
  if (own && PlayerShoot(m_gameMainUI->GetPowerPercent(), false)) return;
  m_bOwnTurnOpen = false;  // The time-out ends the turn; a stroke after it would be one that the server does not judge.

  // The ball's position is checked while the touch layer still has its target, which
  // ReleaseControls then takes away.
  m_ballMoveTouchLayer->CheckPosWhenTimeOut();
  ReleaseControls();
  SetAimingShown(false);
  m_cameraController->ViewToLookOnly(true, false);
  m_ballSideLayer->Hide();
  View()->ClearAllBallLightEff();
  Sender().SendPlayerTimeOut();

  const auto player = table.MyPlayer<MatchPlayer>();
  // Only this player's own time-outs are counted. With a limit of 3, the first two show 1 of 3 and
  // 2 of 3; the third reaches the limit and shows no tip.
  if (own && player && ++player->TimeOutCount < table.m_iMaxTimeOutCount) {
    ShowTip(Format(AG_GameText::GetText(m_profile.timeOutText), player->TimeOutCount, table.m_iMaxTimeOutCount),
            kTimeOutTip);
  }
}

}  // namespace games::match

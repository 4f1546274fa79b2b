// The simulation of a local shot, from the impulse to the report that all balls rest.
#include "physics/physics_manager.h"

namespace physics {
namespace {

using enum StateOfOneShootSimulate;

constexpr float kStep = 10 * MIN_STEP_TIME;
// Opens the approach and settles the world at the end of a shot, so short that the balls hardly
// move.
constexpr float kInstant = 0.000001f;
/// Seconds of real time that a frame may spend on getting further ahead of the replay.
constexpr double kFrameBudget = 0.018;
constexpr int kPassesPerBudgetCheck = 10;
/// The predicted ball always moves visibly, however thin or slow the hit.
constexpr float kLeastTargetSpeed = 0.02f;
/// How much the speed along the surface adds to the loudness of an impact.
constexpr float kBallGlanceShare = 0.2f, kCushionGlanceShare = 0.3f;
constexpr int64_t kTicksPerMillisecond = Clock::kTicksPerSecond / 1000;

int64_t RealTicks() { return ToInt<int64_t>(Clock::Real() * Clock::kTicksPerSecond); }

}  // namespace

// Sets up a shot in the order that the rest relies on: check the input, clear the state of the
// last shot, choose the solid balls, then strike. SimulateFrame does the stepping afterwards.
void PhysicsManager::StartShot(BallListener& cueBall) {
  const int aim = m_aimHitInfo.iAimHitType;
  const BallListener* target = aim == kAimBall ? &Ball(m_aimHitInfo.iBallID) : nullptr;
  // Throws on a value that is not finite before anything has changed, so a refused shot leaves
  // InMove and the counters as they were.
  for (const Vec3& vector : {m_impulse.point, m_impulse.impulse, m_aimHitInfo.ptAimHitCenter}) RequireFinite(vector);

  InMove = true;
  m_fMoveTime = 0;
  m_iFirstHitIndexOfOneShoot = m_unreportedHit = 0;
  m_bSimulateToSlow = m_bMovingByNetMsg = m_isLeavingAim = false;
  m_stateOfOneShoot = aim > kAimNothing ? OSS_BEFOR_FIRST_HIT : OSS_AFTER_FIRST_HIT;
  m_fLenToAimHitCenter = aim > kAimNothing ? DistanceToAim() : 0;
  m_iTestSimulateState = TestState::Free;
  m_lBeginOneSimulateTick = RealTicks();
  m_lOneSimulateRealUseTick = m_lOneSimulateSendMsgLength = 0;
  OnShotStarted();

  SetPocketsAsTriggers(true);
  m_world.Step(MIN_STEP_TIME);
  for (const auto& ball : Balls()) {
    ball->SimulateOnBegin();
    // With a prediction only the cue ball and its target are solid, so no other ball disturbs the
    // approach. For a cushion the target is null and the cue ball is solid alone. MakeAllSolid
    // ends this.
    ball->SetCanCollided(aim <= kAimNothing || ball.get() == &cueBall || ball.get() == target);
  }
  cueBall.Body.ApplyImpulse(m_impulse.impulse, m_impulse.point);
}

void PhysicsManager::SimulateFrame(float frameSeconds) {
  if (!InMove) return;
  const float neededByReplay = m_bIsSyncToRender ? m_fSyncTime + frameSeconds : 0;
  const int64_t beginTicks = RealTicks();
  const auto isOutOfTime = [&] { return RealTicks() - beginTicks >= kFrameBudget * Clock::kTicksPerSecond; };

  bool isOver = false;
  // InMove is read again before each pass, so a shot stopped from within a pass ends the loop.
  for (int passes = 1; InMove; ++passes) {
    const bool stepped = SimulatePass();
    isOver = m_fMoveTime > 0 && CheckIsSleeping();
    if (isOver || !stepped || (m_bTestMode && m_iTestSimulateState == TestState::Waiting)) break;
    // The clock is read at passes 10, 20, 30 and so on. Past 18 ms the loop still goes on while
    // the replay would run out of computed motion.
    if (passes % kPassesPerBudgetCheck == 0 && m_fMoveTime >= neededByReplay && isOutOfTime()) break;
  }
  m_lOneSimulateRealUseTick += RealTicks() - beginTicks;
  // A shot that was stopped during a pass must not be ended and reported a second time.
  if (!isOver || !InMove) return;

  for (const auto& ball : Balls()) ball->SimulateOnEnd(m_fMoveTime);
  m_world.Step(kInstant);
  StopMove();
  for (const auto& ball : Balls()) ball->DrawTraceLine();
}

/// False when the world was not stepped, which ends the frame's work.
bool PhysicsManager::SimulatePass() {
  if (m_stateOfOneShoot == OSS_BEFOR_FIRST_HIT) return ApproachFirstHit();
  if (!MayStep()) return false;
  if (m_stateOfOneShoot == OSS_FIRST_HITING) {
    CloseInOnFirstHit();
  } else {
    m_world.Step(kStep);
    AdvanceShotClock(kStep);
  }
  return true;
}

// Outside test mode the state stays untouched. In test mode the exchange uses up the permission:
// OneStepAllowed becomes Waiting and gives true once, after which SimulateFrame leaves its loop
// until the next click.
bool PhysicsManager::MayStep() {
  return !m_bTestMode || std::exchange(m_iTestSimulateState, TestState::Waiting) == TestState::OneStepAllowed;
}

void PhysicsManager::OnClick_OneStep() {
  if (m_iTestSimulateState == TestState::Waiting) m_iTestSimulateState = TestState::OneStepAllowed;
}

float PhysicsManager::DistanceToAim() const {
  return glm::distance(Ball(BallListener::kCueBall).Body.position, m_aimHitInfo.ptAimHitCenter);
}

// Takes coarse steps until the aim point lies within one step's travel. At speed 2 that is 20
// times MIN_STEP_TIME, from where CloseInOnFirstHit takes over in the next frame.
bool PhysicsManager::ApproachFirstHit() {
  const bool isFirstStep = m_fMoveTime <= kInstant / 10;
  const float distance = DistanceToAim();
  if (!isFirstStep && distance <= kStep * glm::length(Ball(BallListener::kCueBall).Body.velocity)) {
    m_stateOfOneShoot = OSS_FIRST_HITING;
    m_iTestSimulateState = TestState::Waiting;
    Log::Info("try ajust test  set to OSS_FIRST_HITING");
    return false;
  }
  // Comes after the distance check, so a cue ball that has just stepped past the point but is
  // still within one step's travel counts as a hit.
  if (m_isLeavingAim) AbandonPrediction();

  const float step = isFirstStep ? kInstant : kStep;
  m_world.Step(step);
  // Also the starting mark against which CloseInOnFirstHit compares its first small step.
  m_fLenToAimHitCenter = DistanceToAim();
  m_isLeavingAim = m_fLenToAimHitCenter > distance;
  AdvanceShotClock(step);
  return true;
}

/// The cue ball has missed the predicted contact, as it does when the cue moved after the guide was last drawn. Waiting
/// on would let it pass through every other ball for the rest of the shot.
void PhysicsManager::AbandonPrediction() {
  m_stateOfOneShoot = OSS_AFTER_FIRST_HIT;
  MakeAllSolid();
  // A contact met during the approach was only noted by OnContact. With the prediction gone it
  // becomes the real first hit.
  if (!m_unreportedHit) return;
  Ball(BallListener::kCueBall).IsWhiteBallHitOther = true;
  ReportFirstHit(m_unreportedHit);
}

// Steps finely until the distance stops shrinking and takes that turn as the moment of impact.
// With distances 0.004, 0.001 and 0.002 the third step triggers the correction.
void PhysicsManager::CloseInOnFirstHit() {
  m_world.Step(MIN_STEP_TIME);
  const float distance = DistanceToAim();
  if (distance < m_fLenToAimHitCenter) {
    m_fLenToAimHitCenter = distance;
    return AdvanceShotClock(MIN_STEP_TIME);
  }
  Log::Info("try ajust test  set to OSS_AFTER_FIRST_HIT {} {}", distance, m_fLenToAimHitCenter);
  // Goes before the clock, so that the balls' fixed update already sees the corrected velocities.
  CorrectFirstHit();
  AdvanceShotClock(MIN_STEP_TIME);
  MakeAllSolid();
}

void PhysicsManager::CorrectFirstHit() {
  m_stateOfOneShoot = OSS_AFTER_FIRST_HIT;
  m_iTestSimulateState = TestState::Waiting;
  BallListener& cue = Ball(BallListener::kCueBall);
  if (m_aimHitInfo.iAimHitType == kAimBall) {
    BallListener& target = Ball(m_aimHitInfo.iBallID);
    OnPredictedBallHit(target.ID);
    // Makes the first-hit index nonzero, so CallBack_HitBall will not report this contact again.
    ReportFirstHit(target.ID);
    cue.IsWhiteBallHitOther = true;
    SendAlongPrediction(cue, target);
  } else if (m_aimHitInfo.iAimHitType == kAimCushion) {
    const float speed = glm::length(cue.Body.velocity);
    cue.OnHitBoard(speed, speed);
    Log::Info("try ajust test hit board");
  }
}

void PhysicsManager::SendAlongPrediction(BallListener& cue, BallListener& target) {
  Vec3 &cueVelocity = cue.Body.velocity, &velocity = target.Body.velocity;
  // Reads both velocities before they are rewritten. For balls of equal mass their sum is the cue
  // ball's velocity before the impact, whether or not the dynamics has already shared it out.
  cue.OnHitBall(target, glm::length(cueVelocity + velocity),
                kBallGlanceShare * glm::length(cueVelocity) + glm::length(velocity));
  target.OnHitBall(cue, 0, 0);

  Vec3 direction = Normalized(m_aimHitInfo.v3HitBallDir);
  if (velocity == Vec3(0)) {  // The cue ball passed by a hair, so the impact has to be made up.
    // A cue velocity of (3, 0, 4) and a direction of (1, 0, 0) give the target (3, 0, 0) and leave
    // the cue ball (0, 0, 4).
    velocity = Projected(cueVelocity, direction);
    cueVelocity -= velocity;
    if (glm::length(velocity) > 0.000001f) direction = glm::normalize(velocity);
  }
  // The speed is kept and only the direction is replaced; a speed of 0.005 is raised to 0.02.
  velocity = direction * std::max(kLeastTargetSpeed, glm::length(velocity));
  target.Body.spin = Vec3(0);
  target.FirstHitBallFirstHit = true;

  Log::Info("ajust test : ball {0} volecity = {1}", cue.ID, glm::length(cueVelocity));
  Log::Info("ajust test : ball {0} volecity = {1} {2}", target.ID, glm::length(velocity), target.Body.drag);
  Log::Info("ajust test : ball {0} ajust when hit ball {1}", cue.ID, target.ID);
}

// Follows a world step, so each ball gets the time at which its new state holds.
void PhysicsManager::AdvanceShotClock(float seconds) {
  m_fMoveTime += seconds;
  for (const auto& ball : Balls()) ball->SimulateFixedUpdate(m_fMoveTime);
}

void PhysicsManager::MakeAllSolid() {
  for (const auto& ball : Balls()) ball->SetCanCollided(true);
}

// Splits the impact into head-on and glancing parts. A relative velocity of (3, 0, 4) on the
// normal (1, 0, 0) has speed 5, head-on 3 and glance 4, which gives 3.8 between balls and 4.2 on a
// cushion.
void PhysicsManager::OnContact(const Contact& contact) {
  const Vec3 headOn = Projected(contact.relativeVelocity, contact.normal);
  const float speed = glm::length(contact.relativeVelocity);
  const auto adjusted = [&](float glanceShare) {
    return glanceShare * glm::length(contact.relativeVelocity - headOn) + glm::length(headOn);
  };

  if (contact.otherBody) {
    // Only one of the two carries the speed, so that the impact sounds once.
    const auto [lower, higher] = std::minmax(contact.body.tag, contact.otherBody->tag);
    // Kept for AbandonPrediction, which reports it if the predicted contact does not come.
    if (lower == BallListener::kCueBall && !IsAfterFirstHit()) m_unreportedHit = higher;
    Ball(lower).OnHitBall(Ball(higher), speed, adjusted(kBallGlanceShare));
    Ball(higher).OnHitBall(Ball(lower), 0, 0);
  } else if (contact.collider->layer == LI_TABLE_BOARD) {
    Ball(contact.body.tag).OnHitBoard(speed, adjusted(kCushionGlanceShare));
  }
}

void PhysicsManager::OnSensorEntry(Body& body, const Collider& collider) {
  constexpr LayerSet kPocketLayers =
      LayerBit(LI_TABLE_POCKET) | LayerBit(LI_POCKET_HAS_BALL_IN) | LayerBit(LI_POCKET_HAS_BALL_IN_2);
  // The layer is tested first because the tag serves as a pocket index only for pocket colliders;
  // other sensors, such as those of the cushions, are ignored.
  if (LayerBit(collider.layer) & kPocketLayers) Ball(body.tag).OnSensePocket(m_pocketListeners[collider.tag], collider);
}

void PhysicsManager::CallBack_HitBall(const BallListener& ballSmallNum, const BallListener& ballBigNum) {
  if (InMove && m_iFirstHitIndexOfOneShoot == 0 && ballSmallNum.ID == BallListener::kCueBall) {
    ReportFirstHit(ballBigNum.ID);
  }
}

void PhysicsManager::ReportFirstHit(int ballId) {
  m_iFirstHitIndexOfOneShoot = ballId;
  if (Game()) Guarded("a shot's first hit", [&] { Game()->CallBack_PhysicOneShootFirstHit(ballId); });
}

// A ball outside the permitted space counts as resting; otherwise one that flew off the table
// could keep the shot going without end.
bool PhysicsManager::CheckIsSleeping() const {
  return std::ranges::all_of(Balls(), [&](const auto& ball) {
    return ball->Body.kinematic || ball->IsAtRest() ||
           !Geometry::SphereInCube(ball->Body.position, ball->Radius, m_tfmPermittedSpace);
  });
}

void PhysicsManager::StopMove() {
  InMove = false;
  for (const auto& ball : Balls()) ball->Body.Sleep();
  // Runs from StartShot and includes the gaps between frames, while m_lOneSimulateRealUseTick
  // covers just the work inside SimulateFrame.
  const int64_t calculateTicks = RealTicks() - m_lBeginOneSimulateTick;
  if (Game()) {
    Guarded("the end of a shot", [&] {
      Game()->CallBack_PhysicAllBallStop(m_iFirstHitIndexOfOneShoot, calculateTicks, m_lOneSimulateRealUseTick);
    });
  }
  CountShot(calculateTicks);
}

void PhysicsManager::CountShot(int64_t calculateTicks) {
  Statistics& sums = m_statistics;
  sums.m_lTotalDataByte += m_lOneSimulateSendMsgLength;
  sums.m_lMaxTimeOneSimulate = std::max(sums.m_lMaxTimeOneSimulate, calculateTicks);
  // Zero marks that no shot has been counted yet.
  if (sums.m_lMinTimeOneSimulate == 0 || calculateTicks < sums.m_lMinTimeOneSimulate) {
    sums.m_lMinTimeOneSimulate = calculateTicks;
  }
  sums.m_lTotleSimulateTime += calculateTicks;
  ++sums.m_iSimulateCount;

  const auto ms = [](int64_t ticks) { return ticks / kTicksPerMillisecond; };
  const double totalKb = sums.m_lTotalDataByte / 1024.0;
  sums.m_strTestTextTop =
      fmt::format("totle:{0:.2f}kb mintime:{1}ms maxtime{2}ms avgtime{3}ms", totalKb, ms(sums.m_lMinTimeOneSimulate),
                  ms(sums.m_lMaxTimeOneSimulate), ms(sums.m_lTotleSimulateTime / sums.m_iSimulateCount));
  sums.m_strTestText += fmt::format("time:{0}ms byte:{1:.2f}kb  real:{2}ms\n", ms(calculateTicks),
                                    m_lOneSimulateSendMsgLength / 1024.0, ms(m_lOneSimulateRealUseTick));
  if (auto* panel = Service<ShotServices>().TestPanel()) {
    panel->SetShootInfo(sums.m_strTestTextTop + "\n" + sums.m_strTestText);
  }
  Log::Info("shot info -> time : {0} s    caluTime : {1} ms   totleByte : {2} kb", m_fMoveTime, ms(calculateTicks),
            totalKb);
}

}  // namespace physics

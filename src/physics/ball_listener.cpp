// A ball between shots and in the simulation.
#include "physics/ball_listener.h"

#include "physics/snooker_physics.h"

namespace physics {
namespace {

// Keeps the limit in IsAtRest above zero; with a stop velocity of 0, no speed could be less than
// it.
constexpr float kLeastStopSpeed = 0.0001f;
constexpr float kLeastCushionSpeed = 0.0001f;
/// A ball that enters a pocket this fast no longer meets the jaws.
constexpr float kFastPotSpeed = 1;

/// From 0 to 1, like `share`.
float RampShape(DragChangeTypeDef type, float share) {
  // These three curves run from 0 at 0 to 1 at 1. Halfway they give 0.5, 0.25 and about 0.41. An
  // unknown type gives 0, which adds no drag.
  switch (type) {
    case DragChangeTypeDef::LINEAR:
      return share;
    case DragChangeTypeDef::SQUARE:
      return share * share;
    case DragChangeTypeDef::EXPONENTIAL_OF_2:
      return std::exp2(share) - 1;
    default:
      return 0;
  }
}

}  // namespace

// ID must be set before this call, because the collision layer depends on it.
void BallListener::Init(float radius, float targetRadius) {
  Body.radius = Radius = radius;
  Body.sensorRadius = targetRadius;
  Body.layer = ID == kCueBall ? LI_WHITE_BALL : LI_COMM_BALL;
  // Holds the ball at its height on the table; OnEnterPocket releases it so that the ball can
  // fall.
  Body.frozen.y = true;
  HitPocketId = kOnTable;
  ResetDrags();
}

std::string BallListener::Name() const { return ID == kCueBall ? "whiteBall" : fmt::format("commBall_{0}", ID); }

Vec3 BallListener::NormalizedVelocity() const { return Body.velocity / PhyManager.BallMaxVelocity(); }

void BallListener::SetTargetBall(Ref<SceneObject> renderObject) {
  m_goTargetBall = renderObject;
  if (renderObject) renderObject->SetLocalScale(Vec3(Radius / kModelRadius));
}

void BallListener::ShowTarget(Vec3 position, Quat rotation, bool shown) const {
  if (!m_goTargetBall) return;
  m_goTargetBall->SetPosition(position);
  m_goTargetBall->SetRotation(rotation);
  m_goTargetBall->SetActive(shown);
}

void BallListener::SyncToTargetImmediately() {
  LeaveShownPocket();
  ShowTarget(Body.position, Body.rotation, Body.active);
}

// Undoes what OnEnterPocket and TakeOutOfPlay change: the layer, the frozen height, the pocket and
// the kinematic and active flags. A position that is not finite is refused before anything is
// altered.
void BallListener::ReturnToTable(Vec3 position) {
  Body.position = RequireFinite(position);
  Body.rotation = Quat(1, 0, 0, 0);
  Body.active = true;
  Body.kinematic = false;
  Body.frozen = {false, true, false};
  Body.layer = ID == kCueBall ? LI_WHITE_BALL : LI_COMM_BALL;
  Body.Sleep();
  SetCanCollided(true);
  HitPocketId = kOnTable;
}

void BallListener::OneGameRestart() {
  Service<ShotServices>().Trace(m_DrawTrace);
  ReturnToTable(Body.position);
  SyncToTargetImmediately();
}

void BallListener::ResetWhiteBall(float x, float y, float z, bool force) {
  // Without `force`, a cue ball that is still in play stays where it is.
  if (ID != kCueBall || !(force || IsDown())) return;
  ReturnToTable({x, y, z});
  SyncToTargetImmediately();
}

void BallListener::ResetColorBall(Vec3 pos, bool bForce) {
  // Unlike ResetWhiteBall, this does not sync the shown ball.
  if (SnookerPhysics::IsColor(ID) && (bForce || IsDown())) ReturnToTable(pos);
}

void BallListener::MoveTo(Vec3 position) {
  Body.position = RequireFinite(position);
  SyncToTargetImmediately();
}

// A pose on the table sets only position and rotation. One off the table does not tell the pocket,
// so kUnknownPocket is stored and the ball is taken out of play.
void BallListener::SetPose(const EB_ObjectInfo& pose) {
  Body.position = pose.GetPosition(PhyManager.Table().positionUnit);
  Body.rotation = pose.GetRotation();
  if (!pose.IsOffTable()) return;
  HitPocketId = kUnknownPocket;
  TakeOutOfPlay();
}

void BallListener::TakeOutOfPlay() {
  Body.kinematic = true;
  Body.active = false;
  Body.Stop();
}

void BallListener::ResetDrags() {
  Body.drag = PhyManager.BallVelocityDrag();
  Body.angularDrag = PhyManager.BallAngularVelocityDrag();
}

// Raises the drag of a slow ball toward its maximum so that it comes to a stop. The drags are
// reset first; otherwise each step would interpolate from the raised value of the step before.
void BallListener::RampDrags() {
  const TableSettings& table = PhyManager;
  const float start = table.VelocityChangeDrag();
  // The guard avoids dividing by zero. With a start of 0.4 and a speed of 0.1, the share is 0.75,
  // so LINEAR goes three quarters of the way to the maximum drag.
  const auto ramp = [&](float speed) { return start > 0 ? RampShape(table.DragChangeType(), 1 - speed / start) : 0; };
  // Spin times radius is the speed of the ball's surface, which can be compared with the same
  // limits as its velocity.
  const float speed = glm::length(Body.velocity), rimSpeed = glm::length(Body.spin) * Radius;
  ResetDrags();
  // The two ramps have different thresholds: spin starts at VelocityChangeDrag, movement only
  // below BallStopVelocity.
  if (rimSpeed < start) Body.angularDrag = Lerp(Body.angularDrag, table.BallAngularVelocityMaxDrag(), ramp(rimSpeed));
  if (speed < table.BallStopVelocity()) Body.drag = Lerp(Body.drag, table.BallVelocityMaxDrag(), ramp(speed));
}

// Both movement and spin must be below the limit, so a ball spinning on the spot is not at rest.
// Comparing squares saves the roots.
bool BallListener::IsAtRest() const {
  const float stop = std::max(PhyManager.BallStopVelocity(), kLeastStopSpeed);
  return glm::dot(Body.velocity, Body.velocity) < stop * stop &&
         glm::dot(Body.spin, Body.spin) * Radius * Radius < stop * stop;
}

void BallListener::SimulateOnBegin() {
  // Saved before the shot can change HitPocketId.
  LastHitPocketId = HitPocketId;
  m_oneSimulate_HitInfo = {};
  for (const auto& holder : {m_DrawTrace, m_DrawTraceWhiteBall}) Service<ShotServices>().Trace(holder);
  m_recorder.Clear(m_arrMoveInfos);
  // Must be set before CheckSaveMoveInfo below, which chooses by it between keeping every keyframe
  // and letting the recorder decide.
  m_keepsWholePath = Service<ShotServices>().TestPanel() != nullptr;
  m_fLastSyncTime = 0;
  LeaveShownPocket();
  FirstHitBallFirstHit = IsHitBoardAfterWhiteBallFirstHit = IsWhiteBallHitOther = false;
  // A ball that is already kinematic, such as one potted earlier, records nothing in this shot,
  // not even the keyframe at time 0.
  m_bNeedSaveMoveInfo = m_bSyncTargetByTime = !Body.kinematic;
  CheckSaveMoveInfo(0);
  ResetDrags();
}

void BallListener::SimulateFixedUpdate(float shotClock) {
  // MoveOn stands last, so it is asked only about a ball that is asleep on the table and at rest.
  // If it returns false, the normal step follows.
  if (IsAsleepOnTable() && IsAtRest() && m_recorder.MoveOn(m_arrMoveInfos, shotClock, Body.position, Body.rotation)) {
    Body.Stop();
    FirstHitBallFirstHit = false;
    return;
  }
  // A negative pocket means the ball is still on the table, where it is stopped or slowed. A ball
  // in a pocket falls until its top is kPocketDepth below the table height.
  if (HitPocketId < 0) {
    if (IsAtRest()) {
      Body.Stop();
    } else {
      RampDrags();
    }
    FirstHitBallFirstHit = false;
  } else if (!Body.kinematic && Body.position.y <= PhyManager.TableHorizontalPosY() - kPocketDepth - Radius) {
    // The speed is taken here because TakeOutOfPlay stops the body later in this step.
    m_oneSimulate_HitInfo = {kStateHitPocketBottom, glm::length(Body.velocity)};
    Body.kinematic = true;
  }
  // The keyframe at the pocket bottom must be written before recording is switched off and the
  // body is stopped.
  CheckSaveMoveInfo(shotClock);
  if (Body.kinematic) {
    m_bNeedSaveMoveInfo = false;
    TakeOutOfPlay();
  }
  // A hit belongs to one step; if it were left set, the next keyframe would repeat it.
  m_oneSimulate_HitInfo = {};
}

void BallListener::SimulateOnEnd(float shotClock) {
  ResetDrags();
  // A ball still falling when the simulation ends gets a last keyframe and is then removed like
  // one that reached the bottom.
  if (HitPocketId >= 0 && !Body.kinematic) {
    CheckSaveMoveInfo(shotClock);
    TakeOutOfPlay();
  }
  m_bNeedSaveMoveInfo = false;
  Body.solid = !Body.kinematic;
  // With the whole path kept, only the copy to send is thinned and m_arrMoveInfos stays complete.
  // Otherwise the recorder finishes the list and both are the same.
  if (m_keepsWholePath) {
    m_arrMoveInfos_send = Thinned(m_arrMoveInfos);
  } else {
    m_recorder.Finish(m_arrMoveInfos);
    m_arrMoveInfos_send = m_arrMoveInfos;
  }
}

void BallListener::CheckSaveMoveInfo(float shotClock) {
  if (!m_bNeedSaveMoveInfo) return;
  const auto [state, speed] = m_oneSimulate_HitInfo;
  // The volume is the share of the top speed in 255 steps: a fifth gives 51, and the top speed or
  // more gives 255.
  const uint8_t volume = speed > 0 ? ToInt<uint8_t>(Clamp01(speed / PhyManager.BallMaxVelocity()) * 255) : 0;
  const BallMoveInfo keyframe{shotClock, state, volume, Body.position, Body.rotation};
  if (m_keepsWholePath) {
    AppendKeyframe(m_arrMoveInfos, keyframe);
  } else {
    m_recorder.Append(m_arrMoveInfos, keyframe);
  }
}

void BallListener::OnHitBall(BallListener& other, float speed, float adjustedSpeed) {
  if (HitPocketId >= 0 || !PhyManager.IsAfterFirstHit()) return;
  // The ball with the lower number reports the pair, so a hit between 3 and 7 is reported by 3
  // alone. Each ball still stores its own hit below.
  if (ID < other.ID) {
    PhyManager.CallBack_HitBall(*this, other);
    Log::Info("sound test ball {0}+{1} : {2} <--> {3}", ID, other.ID, speed, adjustedSpeed);
  }
  // The state carries the other ball's number as an offset from kStateHitBall.
  m_oneSimulate_HitInfo = {kStateHitBall + other.ID, std::min(speed, adjustedSpeed)};
  if (ID == kCueBall) IsWhiteBallHitOther = true;
}

void BallListener::OnHitBoard(float speed, float adjustedSpeed) {
  // Called before any test, so contacts of a ball in a pocket are passed on as well.
  PhyManager.CallBack_HitBoard(*this);
  if (HitPocketId >= 0) return Log::Info("{} Pocket Test Info Board After in pocket ", ID);
  if (!PhyManager.IsAfterFirstHit()) return;
  // Cushion contacts count only once the cue ball has touched another ball, whichever ball meets
  // the cushion.
  if (speed > kLeastCushionSpeed && PhyManager.Ball(kCueBall).IsWhiteBallHitOther) {
    IsHitBoardAfterWhiteBallFirstHit = true;
  }
  Log::Info("sound test board {0} : {1} --> {2}", ID, speed, adjustedSpeed);
  m_oneSimulate_HitInfo = {kStateHitCushion, std::min(speed, adjustedSpeed)};
}

void BallListener::OnSensePocket(const PocketListener& pocket, const Collider& part) {
  const float speed = glm::length(Body.velocity);
  // Parts are told apart by address. At m_collider a slow ball stays on the first pocket layer,
  // while one at kFastPotSpeed or more goes straight to the second.
  if (&part == pocket.m_collider) {
    Log::Info("{} Pocket Test Info AAA {}", ID, part.name);
    if (!IsLive()) return;
    OnEnterPocket(pocket);
    if (speed < kFastPotSpeed) return;
    Log::Info("{} Pocket Test Info AAA -> BBB {}", ID, part.name);
    Body.layer = LI_IN_POCKET_BALL_2;
  } else if (&part == pocket.m_goTriggerTo2) {
    Log::Info("{} Pocket Test Info BBB {}", ID, part.name);
    // Has an effect only on a ball that is still live, which came here without being counted at
    // m_collider.
    OnEnterPocket(pocket);
    Body.layer = LI_IN_POCKET_BALL_2;
  } else if (&part == pocket.m_ballInPocketCollider_sound || &part == pocket.m_ballInPocketCollider_sound_2) {
    Log::Info("{} Pocket Test Info CCC {}", ID, part.name);
    // The second sound collider counts only for a ball on the second pocket layer; the first
    // counts for any.
    if (&part == pocket.m_ballInPocketCollider_sound || Body.layer == LI_IN_POCKET_BALL_2) {
      m_oneSimulate_HitInfo = {kStateHitPocketWall, speed};
    }
  } else {
    Log::Info("{} Pocket Test Info DDD {}", ID, part.name);
  }
}

void BallListener::OnEnterPocket(const PocketListener& pocket) {
  // The first pocket to register the ball keeps it; later triggers cannot change HitPocketId.
  if (!IsLive()) return;
  Body.layer = LI_IN_POCKET_BALL;
  Body.frozen.y = false;
  HitPocketId = pocket.ID;
  Log::Info("{} OnEnterPocket Pocket Test Info", ID);
  m_oneSimulate_HitInfo = {kStateEnteredPocket + pocket.ID, 1};
}

void BallListener::Describe(Type<BallListener>& type) {
  // The strings are the names by which these members are registered, so renaming a member in C++
  // does not change them.
  type.Field("HitPocketId", &BallListener::HitPocketId)
      .Field("LastHitPocketId", &BallListener::LastHitPocketId)
      .Field("Radius", &BallListener::Radius)
      .Method("IsLive", &BallListener::IsLive)
      .Method("SetTargetBall", &BallListener::SetTargetBall)
      .Method("SyncToTargetImmediately", &BallListener::SyncToTargetImmediately)
      .Method("DrawTraceLine", &BallListener::DrawTraceLine);
}

}  // namespace physics

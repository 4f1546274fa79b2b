// Sending and receiving a shot, and showing it on the visible balls with its sounds.
#include "engine/core/codec/gzip.h"
#include "physics/physics_manager.h"

namespace physics {
namespace {

using enum SoundType;

/// Seconds that the shooter's replay lingers on the balls at rest.
constexpr float kLocalTail = 0.5f;
/// More than every ball could fill with a keyframe for each step of the longest shot that the format can time.
constexpr size_t kLargestBlock = 2 << 20;
constexpr float kPocketBottomGain = 3;
/// By SoundType.
constexpr std::array kImpactKeys{"ball_hit_ball", "ball_hit_board", "ball_hit_pocket", "ball_hit_pocket_bottom"};

}  // namespace

ShotStream PhysicsManager::EncodeShot() const {
  ShotStream stream;
  Bytes block;
  for (const auto& ball : Balls()) {
    const Keyframes& path = ball->GetMoveInfoArr();
    WriteBallPath(block, ball->ID, path, m_table.positionUnit);

    EB_ObjectInfo& pose = stream.finalPoses.emplace_back();
    if (!path.empty()) pose = BallMoveInfo_Short::Pack(path.back(), m_table.positionUnit).Pose();
    if (ball->Body.kinematic) pose.position.y = EB_ObjectInfo::kPottedY;

    if (ball->LastHitPocketId != BallListener::kOnTable) continue;
    if (ball->HitPocketId != BallListener::kOnTable) stream.pottedMask |= 1u << ball->ID;
    if (ball->IsHitBoardAfterWhiteBallFirstHit) stream.cushionMask |= 1u << ball->ID;
  }
  stream.blockSize = block.size();
  stream.compressedBlock = Gzip(block);
  return stream;
}

void PhysicsManager::SettleOnSentPoses(const ShotStream& stream) {
  for (const auto& ball : Balls()) {
    const EB_ObjectInfo& pose = stream.finalPoses.at(ball->ID);
    // A ball with no keyframe is sent with an empty pose, which says nothing of where it lies.
    if (ball->Body.kinematic || pose.IsOffTable() || ball->GetMoveInfoArr().empty()) continue;
    ball->Body.position = pose.GetPosition(m_table.positionUnit);
    ball->Body.rotation = pose.GetRotation();
  }
}

void PhysicsManager::LoadShot(const ShotStream& stream) {
  if (stream.finalPoses.size() != Balls().size()) {
    throw FormatError("A shot has {} final poses for {} balls", stream.finalPoses.size(), Balls().size());
  }
  const Bytes block = Gunzip(stream.compressedBlock, kLargestBlock);
  ByteReader check(block);
  for (size_t i = 0; i < Balls().size(); ++i) ReadBallPath(check);

  int offset = 0;
  float length = 0;
  for (const auto& ball : Balls()) {
    const bool isPotted = stream.pottedMask >> ball->ID & 1;
    length = std::max(length, ball->SetMovingInfoByNetMsg(isPotted, stream.finalPoses[ball->ID], block, offset));
  }
  SetMoveTimeByNet(length);
}

float BallListener::SetMovingInfoByNetMsg(bool bIsIntoPocket, const EB_ObjectInfo& posInfo, ByteView byteData,
                                          int& iOffset) {
  ByteReader block(byteData);
  block.Take(iOffset);
  const BallPath path = ReadBallPath(block);
  iOffset = static_cast<int>(block.Position());

  m_arrMoveInfos.clear();
  SetPose(posInfo);
  m_bSyncTargetByTime = !posInfo.IsOffTable() || bIsIntoPocket;
  m_fLastSyncTime = 0;
  LeaveShownPocket();
  if (!m_bSyncTargetByTime) return 0;

  Log::Info("ball[{0}] SetMovingInfoByNetMsg [{1}][{2}]", ID, path.head.iBallID, path.head.iInfoNum);
  for (const auto& record : path.records) m_arrMoveInfos.push_back(record.Unpack(PhyManager.Table().positionUnit));
  return m_arrMoveInfos.empty() ? 0 : m_arrMoveInfos.back().fTime;
}

void PhysicsManager::SetMoveTimeByNet(float seconds) {
  m_bMovingByNetMsg = true;
  m_fMoveTime = seconds;
}

void PhysicsManager::ShootOnWhiteBall(float power) {
  m_bIsSyncToRender = true;
  m_fSyncTime = 0;
  Service<ShotServices>().Play("stick_hit_ball", power);
}

void PhysicsManager::ReplayFrame(float frameSeconds) {
  float time = m_fSyncTime + frameSeconds;
  const bool hasCaughtUp = InMove && time > m_fMoveTime;
  if (hasCaughtUp) {
    Log::Write({m_bSimulateToSlow ? LogLevel::Info : LogLevel::Error,
                fmt::format("PhysicsManager::update simulate too slow {0} > {1}", time, m_fMoveTime)});
    time = m_fMoveTime;
  }
  m_bSimulateToSlow = hasCaughtUp;

  if (time != m_fSyncTime) {
    m_dicSoundInfo.fill(0);
    ShowReplayAt(time);
    for (const auto type : {BALL_HIT_BALL, BALL_HIT_BOARD, BALL_HIT_POCKET, BALL_HIT_POCKET_BOTTOM}) {
      CheckAndPlaySound(type);
    }
  }

  if (InMove || m_fSyncTime < m_fMoveTime + (m_bMovingByNetMsg ? 0 : kLocalTail)) return;
  if (!std::exchange(m_bIsSyncToRender, false)) return;  // The handler of a pot has ended the game.
  Post(kAllBallsStop);
}

void PhysicsManager::Post(const char* type, std::optional<int> ballId) const {
  if (Game()) Guarded(type, [&] { Game()->PostShotMessage(type, ballId); });
}

void PhysicsManager::ShowReplayAt(float time) {
  m_fSyncTime = time;
  // The balls whose paths end in this frame reach the pocket bottom in the order of the shot, which the other player's
  // table also keeps though its frames fall elsewhere: the colours put back after the shot go in that order. The end
  // is taken in the stream's unit of time, which both tables share.
  const auto end = [this](const BallListener* ball) {
    const Keyframes& path = ball->m_arrMoveInfos;
    return path.empty() ? 0 : BallMoveInfo_Short::Pack(path.back(), m_table.positionUnit).ui16Time;
  };
  std::vector<BallListener*> balls;
  for (const auto& ball : Balls()) balls.push_back(ball.get());
  std::ranges::stable_sort(balls, {}, end);
  for (BallListener* ball : balls) ball->SyncToTargetByTime(time);
}

void BallListener::SyncToTargetByTime(float time) {
  if (!m_bSyncTargetByTime) return;
  const float before = std::exchange(m_fLastSyncTime, time);
  if (m_arrMoveInfos.empty() || !m_goTargetBall) return;
  int enteredPocket = kOnTable;
  for (const BallMoveInfo& keyframe : PassedBetween(m_arrMoveInfos, before, time)) {
    AddSoundOf(keyframe);
    const int pocket = keyframe.iState - kStateEnteredPocket;
    if (pocket >= 0 && pocket < std::ssize(PhyManager.m_pocketListeners)) enteredPocket = pocket;
  }

  const BallMoveInfo pose = Interpolated(m_arrMoveInfos, time);
  const bool hasEnded =
      time > m_arrMoveInfos.front().fTime && time >= m_arrMoveInfos.back().fTime && !PhyManager.InMove;
  const bool isAtBottom = hasEnded && HitPocketId != kOnTable;
  m_bSyncTargetByTime = !hasEnded;
  ShowTarget(pose.ptPos, pose.rotation, !isAtBottom);
  ShowPocketTrigger(enteredPocket, pose.ptPos, hasEnded);
  if (isAtBottom) PhyManager.Post(kBallToPocketBottom, ID);
}

// The shot engine decided when the ball came into the pocket, and the keyframe says so on both tables. It leaves the
// sphere by falling through it, which is no event of the shot, and so is seen in the shown pose.
void BallListener::ShowPocketTrigger(int enteredPocket, Vec3 shownAt, bool hasEnded) {
  if (enteredPocket != kOnTable && m_shownInPocket == kOnTable) {
    TellPocket(m_shownInPocket = enteredPocket, "OnTriggerEnter");
  }
  if (m_shownInPocket == kOnTable) return;
  if (hasEnded || !PhyManager.m_pocketListeners[m_shownInPocket].IsSensedAt(shownAt, Body.sensorRadius)) {
    LeaveShownPocket();
  }
}

// A replay cut short (a re-rack, a player who comes back, the next shot) leaves the pocket's sphere too, so that each
// entry a pocket hears is followed by an exit.
void BallListener::LeaveShownPocket() {
  if (m_shownInPocket != kOnTable) TellPocket(std::exchange(m_shownInPocket, kOnTable), "OnTriggerExit");
}

void BallListener::TellPocket(int pocket, const char* method) const {
  const Ref<SceneObject>& object = PhyManager.m_pocketListeners[pocket].m_gameObject;
  const int layer = ID == kCueBall ? LI_WHITE_BALL : LI_COMM_BALL;
  if (object) object->Send(method, ValueList{ValueMap{{"tag", ID}, {"layer", layer}}});
}

void BallListener::AddSoundOf(const BallMoveInfo& keyframe) const {
  if (!keyframe.IsHaveSound()) return;
  const float volume = keyframe.ucSoundVolume / 255.f;
  switch (keyframe.iState) {
    case kStateHitCushion:
      return PhyManager.AddPlaySound(BALL_HIT_BOARD, volume);
    case kStateHitPocketWall:
      return PhyManager.AddPlaySound(BALL_HIT_POCKET, volume);
    case kStateHitPocketBottom:
      return PhyManager.AddPlaySound(BALL_HIT_POCKET_BOTTOM, volume * kPocketBottomGain);
    default:
      return PhyManager.AddPlaySound(BALL_HIT_BALL, volume);
  }
}

void PhysicsManager::AddPlaySound(SoundType type, float volume) {
  float& mixed = m_dicSoundInfo[static_cast<size_t>(type)];
  mixed = Clamp01(mixed + volume);
}

void PhysicsManager::CheckAndPlaySound(SoundType type) const {
  const float volume = m_dicSoundInfo[static_cast<size_t>(type)];
  if (volume <= 0) return;
  Service<ShotServices>().Play(kImpactKeys[static_cast<size_t>(type)], volume);
  if (type == BALL_HIT_POCKET_BOTTOM) Log::Info("pocket bottom sound volume : {}", volume);
}

void BallListener::DrawTraceLine() const {
  const ShotServices& services = Service<ShotServices>();
  const int mode = services.TestPanel() ? services.TestPanel()->TestType() : 0;
  std::vector<Vec3> dots;
  if (mode == IShotTestPanel::kTraceSent || mode == IShotTestPanel::kTraceRecorded) {
    const bool asSent = mode == IShotTestPanel::kTraceSent && !m_arrMoveInfos_send.empty();
    for (const BallMoveInfo& keyframe : asSent ? m_arrMoveInfos_send : m_arrMoveInfos) dots.push_back(keyframe.ptPos);
  }
  services.Trace(m_DrawTrace, dots, ID == kCueBall ? std::optional(kWhite) : std::nullopt);
}

}  // namespace physics

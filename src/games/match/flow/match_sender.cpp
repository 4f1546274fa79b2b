/*
 * Packs what the local player does into records and hands them to Send, with seats converted to
 * wire form. A shot takes the longest path: the engine's simulation is encoded, its pots are
 * entered in the table, and head, final poses and compressed keyframes go out as one message. The
 * head is also kept in the table as that of the last shot. WriteHead and OnShotEncoded are the
 * points where a game can lengthen the head or act before it is built.
 */
#include "games/match/flow/match_sender.h"

#include "engine/core/text/format.h"
#include "engine/host/host.h"
#include "games/match/flow/match_table.h"
#include "games/match/table/quality_manager.h"
#include "physics/physics_manager.h"

namespace games::match {
namespace {

// One unit is 30 ms, so 4,500,000 ticks are sent as 15 and a byte reaches 7.65 s.
constexpr int64_t kTicksPerTimeUnit = 300'000;

// Clamps before narrowing, because a bare cast would wrap: 300 would arrive as 44 instead of 255.
uint8_t Saturated(int64_t value) { return static_cast<uint8_t>(Clamp<int64_t>(value, 0, 255)); }

}  // namespace

int8_t MatchSender::OwnSeat() {
  const MatchTable& table = MatchTable::Instance();
  return table.SeatToWire(table.MyServerTablePos);
}

HitTimeDef MatchSender::ClockReport() {
  const MatchTable& table = MatchTable::Instance();
  // Names the reporter as well as the shooter, since both players report the same clock.
  return {{}, OwnSeat(), table.SeatToWire(table.m_iNowShootPlayer), static_cast<uint8_t>(table.m_iTotalShootCount)};
}

void MatchSender::SendMoveStickInfo(Vec3 direction) const {
  Send(MatchMessage::kMoveStick,
       MoveStickInfoDef{.cTableNumExtra = OwnSeat(), .f2StickDir = {direction.x, direction.z}});
}

void MatchSender::SendMoveWhiteBallInfo(Vec3 position, float pressTime, int moveState) const {
  Log::Info("SendMoveWhiteBallInfo [{}] {:.7f} {}", moveState, position.x, position.z);
  // Only x and z travel; the height is dropped.
  Send(MatchMessage::kMoveWhiteBall, MoveWhiteBallInfoDef{.cTableNumExtra = OwnSeat(),
                                                          .cMoveState = static_cast<int8_t>(moveState),
                                                          .fExTime = pressTime,
                                                          .f2WhiteBallPos = {position.x, position.z}});
}

void MatchSender::SendHitReq(Vec3 direction, Vec2 spin, float power, int secondsLeft) const {
  Send(MatchMessage::kHitReq, HitReqDef{.cTableNumExtra = OwnSeat(),
                                        .ucLeftSendTime = Saturated(secondsLeft),
                                        .f2StickDir = {direction.x, direction.z},
                                        .f2BallSideInfo = {spin.x, spin.y},
                                        .fPowerPercent = power});
}

void MatchSender::SendHitResult_ByByte(physics::PhysicsManager& physics, int firstHit, int64_t ticks,
                                       int64_t pureTicks) const {
  MatchTable& table = MatchTable::Instance();
  const physics::ShotStream shot = physics.EncodeShot();
  physics.SettleOnSentPoses(shot);
  OnShotEncoded();
  // Bit n stands for ball n. SetBallIntoPocket refuses ball 0, so a mask of binary 1001 pots ball
  // 3 here, while the cue ball's bit still goes out in the head. Balls potted in the same shot are
  // numbered by ascending id.
  for (int id = 0; id < table.BallCount(); ++id) {
    if (shot.pottedMask >> id & 1) table.SetBallIntoPocket(id);
  }

  Bytes body;
  // ReadShotStream relies on this order: one pose per ball, then the block, which has no length of
  // its own and runs to the end.
  for (const auto& pose : shot.finalPoses) Append(body, XConvert::ToByte(pose));
  Append(body, shot.compressedBlock);

  // The head states its own length, so an empty one is written first to measure it. The length
  // must not depend on the field values and must fit a byte.
  const size_t headSize = WriteHead({}).size();
  const auto quality = QualityManager::Instance();
  // Memory is in tenths of a gigabyte: 8192 MB gives 80. Without a quality manager the level is 0.
  table.m_msgHitResultInfoBase = {
      .cTableNumExtra = OwnSeat(),
      .ucInfoVersion = 1,
      .ucInfoHeadLen = static_cast<uint8_t>(headSize),
      .cFirstHitIndex = static_cast<int8_t>(firstHit),
      .uiIntoPocketInfo = shot.pottedMask,
      .uiHitBoardState = shot.cushionMask,
      .uiTotalMsgLen = static_cast<uint32_t>(headSize + body.size()),
      .ucMemSize = Saturated(int64_t{Host::Device().memoryMegabytes} * 10 / 1024),
      .ucQualityLevel = Saturated(quality ? static_cast<int>(quality->CurQualityLevel()) : 0),
      .ucCalculateTime = Saturated(ticks / kTicksPerTimeUnit),
      .ucPureCalculateTime = Saturated(pureTicks / kTicksPerTimeUnit)};
  Bytes message = WriteHead(table.m_msgHitResultInfoBase);
  Append(message, body);
  Send(MatchMessage::kHitResult, message);

  // Neither figure counts the final poses, which cancel out in the difference.
  const auto plain = static_cast<int64_t>(headSize + shot.blockSize);
  const auto packed = static_cast<int64_t>(headSize + shot.compressedBlock.size());
  physics.m_lOneSimulateSendMsgLength = packed;
  Log::Info("SendHitResult byteBallInfos len[{0}] iOffset[{0}]", shot.blockSize);
  Log::Info(Format("SendHitResult [{0}:{1:0.00kb}] [{2}:{3:0.00kb}] [{4}:{5:0.00kb}] firstHitBall[{6}]", plain,
                   plain / 1024., packed, packed / 1024., plain - packed, (plain - packed) / 1024., firstHit));
}

// No body follows, and the record's length fields stay 0.
void MatchSender::TestSendGameEnd() const { Send(MatchMessage::kHitResult, WriteHead({.cFirstHitIndex = -1})); }

}  // namespace games::match

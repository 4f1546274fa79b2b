/*
 * Turns the state of the physics engine into snooker's messages and hands them to Send. Two
 * messages report where balls are, and two methods report a simulated shot. SendHitResult passes
 * its shot on to SendHitResult_ByByte, while SendHitResult_ByStruct builds its message here, piece
 * by piece, so the order of its Append calls is the layout of the message.
 */
#include "games/snooker/send_msg.h"

#include "engine/host/host.h"
#include "games/match/table/quality_manager.h"
#include "physics/snooker_physics.h"

namespace games::snooker {
namespace {

constexpr size_t kKeptKeyframes = 2;

// Limits the value before narrowing it, because a bare cast would wrap: 300 becomes 255 here, not
// 44, and -5 becomes 0.
uint8_t Saturated(int64_t value) { return static_cast<uint8_t>(Clamp<int64_t>(value, 0, 255)); }

}  // namespace

using physics::SnookerPhysics;

void SNK_SendMsg::SendMoveColorBallInfo(int ballId, float pressTime, int moveState) const {
  // Needs a running engine. Only x and z are sent, so the height is not part of the message.
  const Vec3 position = SnookerPhysics::Instance()->Ball(ballId).Body.position;
  Send(Message::SNK_MOVE_COLOR_BALL_INFO_MSG, SNK_MoveColorBallInfoDef{.cTableNumExtra = OwnSeat(),
                                                                       .cMoveState = static_cast<int8_t>(moveState),
                                                                       .fExTime = pressTime,
                                                                       .iBallID = ballId,
                                                                       .f2ColorBallPos = {position.x, position.z}});
}

void SNK_SendMsg::SendSyncAllBallsPosition() const {
  SNK_SyncAllBallsPosition message;
  for (const auto& ball : SnookerPhysics::Instance()->Balls()) {
    const auto& keyframes = ball->m_arrMoveInfos;
    // The slot is the ball's ID, so the order of Balls() does not matter, but each ID must fit the
    // array.
    message.allBallInfo[ball->ID] = physics::SNK_ObjectInfo::Pack(
        keyframes.empty() ? ball->Body.position : keyframes.back().ptPos,
        keyframes.empty() ? ball->Body.rotation : keyframes.back().rotation, SnookerPhysics::MIN_STEP_POS);
  }
  Send(Message::SNK_SYNC_ALL_BALLS_POSITION, message);
}

void SNK_SendMsg::SendHitResult(int8_t cFirstHitIndex, int64_t liCalculateTicks, int64_t liPureCalculateTicks) const {
  // Without an engine there is no shot to report, and nothing is sent.
  if (const auto engine = SnookerPhysics::Instance()) {
    SendHitResult_ByByte(*engine, cFirstHitIndex, liCalculateTicks, liPureCalculateTicks);
  }
}

void SNK_SendMsg::SendHitResult_ByStruct(int8_t cFirstHitIndex) const {
  const auto engine = SnookerPhysics::Instance();
  if (!engine) return;
  const physics::ShotStream shot = engine->EncodeShot();
  const auto quality = match::QualityManager::Instance();
  // The head's length is measured by serialising a default head, so it follows any change to the
  // struct. Memory is given in tenths of a gigabyte: 6144 MB gives 6144 * 10 / 1024 = 60, and from
  // 25.5 GB on it stays at 255. The widening to 64 bits comes before the multiplication, which
  // therefore cannot overflow an int.
  Bytes message = XConvert::ToByte(
      SNK_HitResultInfoDef{.cTableNumExtra = OwnSeat(),
                           .ucInfoVersion = 1,
                           .ucInfoHeadLen = static_cast<uint8_t>(XConvert::ToByte(SNK_HitResultInfoDef{}).size()),
                           .cFirstHitIndex = cFirstHitIndex,
                           .uiIntoPocketInfo = shot.pottedMask,
                           .uiHitBoardState = shot.cushionMask,
                           .ucMemSize = Saturated(int64_t{Host::Device().memoryMegabytes} * 10 / 1024),
                           .ucQualityLevel = Saturated(quality ? static_cast<int>(quality->CurQualityLevel()) : 0)});
  for (const auto& ball : engine->Balls()) {
    const physics::Keyframes& keyframes = ball->GetMoveInfoArr();
    // Never more than the ball has, so the start computed below cannot fall before begin(). Five
    // keyframes leave the fourth and fifth; none leaves a count of 0 and no details.
    const size_t kept = std::min(keyframes.size(), kKeptKeyframes);
    // The count precedes the keyframes, as it alone tells where the next ball's record starts.
    Append(message, XConvert::ToByte(physics::SNK_HRI_OneBallInfoDef{ball->ID, static_cast<int32_t>(kept)}));
    for (auto keyframe = keyframes.end() - static_cast<ptrdiff_t>(kept); keyframe != keyframes.end(); ++keyframe) {
      const auto packed = physics::BallMoveInfo_Short::Pack(*keyframe, SnookerPhysics::MIN_STEP_POS);
      Append(message, XConvert::ToByte(SNK_HRI_InfoDetailDef{packed.ui16Time, packed.ucState, packed.Pose()}));
    }
  }
  Send(Message::SNK_HIT_RESULT_INFO_MSG, message);
}

}  // namespace games::snooker

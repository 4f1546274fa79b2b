#include "games/snooker/send_msg.h"

#include "physics/snooker_physics.h"

namespace games::snooker {

using physics::SnookerPhysics;

void SNK_SendMsg::SendMoveColorBallInfo(int ballId, float pressTime, int moveState) const {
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
    message.allBallInfo[ball->ID] = physics::SNK_ObjectInfo::Pack(
        keyframes.empty() ? ball->Body.position : keyframes.back().ptPos,
        keyframes.empty() ? ball->Body.rotation : keyframes.back().rotation, SnookerPhysics::MIN_STEP_POS);
  }
  Send(Message::SNK_SYNC_ALL_BALLS_POSITION, message);
}

}  // namespace games::snooker

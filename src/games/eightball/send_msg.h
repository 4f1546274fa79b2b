// Eight-ball's sender.
#pragma once

#include "games/eightball/records.h"
#include "games/match/flow/match_sender.h"
#include "physics/eight_ball_physics.h"

namespace games::eightball {

// Puts eight-ball's messages on the shared sender: the clock notices carry the base's clock report
// and the disband request an empty head, while a shot's result head is widened by a number of
// balls read from the running physics.
class EB_SendMsg : public match::MatchSender {
 public:
  /// Empty unless eight-ball is running.
  static Ref<EB_SendMsg> GetInstance() { return Instance().As<EB_SendMsg>(); }

  void SendPlayerTimeOut() const override { Send(EB_FactoryMessage::EB_HIT_TIME_OUT_MSG, ClockReport()); }
  void SendPlayerTimeBegin() const override { Send(EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG, ClockReport()); }
  /// Does nothing: the framework authenticates the connection.
  void SendAuthRequest() const {}
  void SendEarlyDisbandReq() const { DispatcherUtil::SendMsg(EB_FactoryMessage::EarlyDisbandReqMsgType, MsgHeadDef{}); }

 private:
  static int32_t BallsToCushion() {
    return static_cast<int32_t>(physics::EightBallPhysics::Instance()->HitBoardBalls.size());
  }

  Bytes WriteHead(const match::HitResultInfoDef& head) const override {
    // The count goes in only when uiTotalMsgLen is above 0; a head with length 0 carries 0 balls,
    // whatever the physics holds at that moment.
    return XConvert::ToByte(EB_HitResultInfoDef{head, head.uiTotalMsgLen > 0 ? BallsToCushion() : 0});
  }
  void OnShotEncoded() const override { Log::Info("This time board be hit with [{}] balls", BallsToCushion()); }
};

}  // namespace games::eightball

// The game messages that a player sends. Without a connection they are dropped.
#pragma once

#include "framework/table/ag_send_msg.h"
#include "games/match/flow/records.h"

namespace physics {
class PhysicsManager;
}

namespace games::match {

class MatchSender : public AG_SendMsg {
 public:
  /// Empty outside a match.
  static Ref<MatchSender> Instance() { return GetInstance().As<MatchSender>(); }

  /// From the cue to the cue ball.
  void SendMoveStickInfo(Vec3 direction) const;
  void SendMoveWhiteBallInfo(Vec3 position, float pressTime, int moveState) const;
  /// Snooker's testing aid; eight-ball has no such message.
  virtual void SendMoveColorBallInfo(int /*ballId*/, float /*pressTime*/, int /*moveState*/) const {}
  /// `spin` is a fraction of the radius, and degrees.
  void SendHitReq(Vec3 direction, Vec2 spin, float power, int secondsLeft) const;
  /// The shot that the engine has just simulated. Its pots go into the table's model at once.
  void SendHitResult_ByByte(physics::PhysicsManager& physics, int firstHit, int64_t ticks, int64_t pureTicks) const;
  virtual void SendPlayerTimeOut() const = 0;
  virtual void SendPlayerTimeBegin() const = 0;

  /// For the test panel: an empty request, and a shot's head alone.
  void TestSendHitBall() const { Send(MatchMessage::kHitReq, HitReqDef{}); }
  void TestSendGameEnd() const;

 protected:
  /// The game's own head, which may be longer.
  virtual Bytes WriteHead(const HitResultInfoDef& head) const { return XConvert::ToByte(head); }
  /// Just before a shot goes out.
  virtual void OnShotEncoded() const {}

  static int8_t OwnSeat();
  static HitTimeDef ClockReport();
};

}  // namespace games::match

// Snooker's sender.
#pragma once

#include "games/match/flow/match_sender.h"
#include "games/snooker/records.h"

namespace games::snooker {

class SNK_SendMsg : public match::MatchSender {
 public:
  /// Empty unless snooker is running.
  static Ref<SNK_SendMsg> GetInstance() { return Instance().As<SNK_SendMsg>(); }

  void SendPlayerTimeOut() const override { Send(Message::SNK_HIT_TIME_OUT_MSG, SNK_HitTimeOutDef{ClockReport()}); }
  void SendPlayerTimeBegin() const override {
    Send(Message::EB_HIT_TIME_BEGIN_MSG, SNK_HitTimeBeginDef{ClockReport()});
  }
  void SendSurrendMsg() const { Send(Message::SNK_PLAYER_SURRENDER_MSG, SNK_PlayerSurrenderDef{{}, OwnSeat()}); }
  void SendMoveColorBallInfo(int ballId, float pressTime, int moveState) const override;
  /// Each ball's last keyframe, or where it lies if it has none.
  void SendSyncAllBallsPosition() const;
  /// The shot that the engine has just simulated, as SendHitResult_ByByte sends it.
  void SendHitResult(int8_t cFirstHitIndex, int64_t liCalculateTicks, int64_t liPureCalculateTicks) const;
  /// The same shot as a list of records, uncompressed and with no poses: the head, without the message's length, and
  /// for each ball its count and at most its last two keyframes. The game sends its shots the other way.
  void SendHitResult_ByStruct(int8_t cFirstHitIndex) const;

 private:
  using Message = SNK_FactoryMessage;
};

}  // namespace games::snooker

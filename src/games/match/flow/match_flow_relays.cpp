// What the other player does. The server passes these messages on as they were written, so none of it is trusted: each
// handler throws FormatError before it changes anything, and the message is dropped.

#include "games/match/flow/match_flow.h"
#include "games/match/flow/views.h"

namespace games::match {
namespace {

constexpr float kGlideSeconds = 0.5f;

}  // namespace

// The own seat is tested first, so an echo that arrives after the turn has passed on is still an
// echo and not an error. From any other seat, only the one whose turn it is may act.
bool MatchFlow::IsEcho(int wireSeat) const {
  const int seat = Table().SeatFromWire(wireSeat);
  if (seat == Table().MyServerTablePos) return true;
  if (seat != Table().m_iNowShootPlayer) throw FormatError("it is not their turn");
  return false;
}

void MatchFlow::HandleMoveStickInfo(const MoveStickInfoDef& move) {
  if (IsEcho(move.cTableNumExtra)) return;
  // The lock is taken only if SetAimDir returns true; CallBack_StickSyncNetOK releases it.
  if (Cue()->SetAimDir(CheckedDirection(move.f2StickDir), true, false)) Sender().LockMsg();
}

void MatchFlow::CallBack_StickSyncNetOK(bool fromHitRequest) {
  // After a hit request the spin panel may have a change of its own to show. If it starts one, the
  // lock stays on past this call.
  if (!fromHitRequest || !m_ballSideLayer->ShowSyncByNet()) Sender().UnLockMsg();
}

void MatchFlow::HandleMoveWhiteBallInfo(const MoveWhiteBallInfoDef& move) {
  // Only the final placing is followed; other move states from the shooter are ignored.
  if (IsEcho(move.cTableNumExtra) || move.cMoveState != kBallPutDown) return;
  const Vec2 place = CheckedPlace(move.f2WhiteBallPos);
  Sender().LockMsg();
  CueBall()->SetShowAimLine(false);
  Cue()->Hide();
  // The wire carries two coordinates: the second becomes the world's z, and the height is that of
  // the cue ball now.
  CueBall()->SetPosByNet({place.x, CueBallPosition().y, place.y}, kGlideSeconds, move.cMoveState);
  Log::Info("CallBack_WhiteBallSyncNetOK iMoveState = {}", move.cMoveState);
}

void MatchFlow::CallBack_WhiteBallSyncNetOK(Vec3 position, int moveState) {
  Log::Info("CallBack_WhiteBallSyncNetOK iMoveState = {}", moveState);
  // The physics ball moves only here, after the glide, and before the cue is shown again at the
  // ball's place.
  Physics().ForceMoveWhiteBall(position, true);
  if (moveState == kBallPutDown) {
    CueBall()->SetShowAimLine(true);
    Cue()->ShowWaitPlayerShoot();
  }
  Sender().UnLockMsg();
}

void MatchFlow::HandleHitReq(const HitReqDef& request) {
  if (IsEcho(request.cTableNumExtra)) return;
  const Vec3 direction = CheckedDirection(request.f2StickDir);
  const Vec2 spin = CheckedSpin(request.f2BallSideInfo);
  const float power = CheckedRange(request.fPowerPercent, 0, 1);

  // The pair holds radius first and angle second, in the order in which PlayerShoot packs it.
  m_ballSideLayer->m_fSideRadiusPercent = spin.x;
  m_ballSideLayer->m_fSideAngle = spin.y;
  // The spin is shown at this point only if the cue has nothing to show; otherwise it waits for
  // CallBack_StickSyncNetOK.
  if (Cue()->SetAimDir(direction, true, false) || m_ballSideLayer->ShowSyncByNet()) Sender().LockMsg();
  m_gameMainUI->SetNeedAutoSendTimeOut(false);
  Cue()->SetPowerPercent(power);
}

void MatchFlow::HandleHitResult(ByteView msg) {
  MatchTable& table = Table();
  const auto head = XConvert::ToObject<HitResultInfoDef>(msg);
  if (IsEcho(head.cTableNumExtra)) return m_gameMainUI->StopPlayerTimer();
  Physics().LoadShot(ReadShotStream(msg, head, table.BallCount()));
  table.SetOneShootFirstHiting(head.cFirstHitIndex);
  table.m_msgHitResultInfoBase = head;
  // Received shots are counted here and local ones in CallBack_PhysicAllBallStop, so the echo of
  // an own shot returns above without being counted twice.
  ++table.m_iTotalShootCount;
  // A player who came back after the request has no power for the stroke, and has to see the shot all the same.
  PlayerShoot(std::max(Cue()->GetPowerPercent(), kLeastPower), true);
}

void MatchFlow::HandleFaceAni(const FaceChatMsgDef& chat) {
  const auto sender = Table().ServerPlayer<MatchPlayer>(chat.SenderPos);
  const auto receiver = Table().ServerPlayer<MatchPlayer>(chat.ReceiverPos);
  const int seat = sender ? sender->LocalTablePos : MatchTable::kNoSeat;
  switch (chat.ChatType) {
    case GameChatType::Quick:
      return m_chatAniLayer->ShowChatQuickWord(seat, chat.ChatIndex);
    case GameChatType::Emoji:
      return m_chatAniLayer->ShowChatFaceAni(seat, chat.ChatIndex);
    case GameChatType::PlayerDetailEmoji:
      // A thrown emoji needs two different known players, because it flies between their heads.
      // The other kinds need only the sender's seat, which is kNoSeat for an unknown sender.
      if (!sender || !receiver || sender == receiver) return;
      return m_faceAniLayer->ShowFaceAni(chat.ChatIndex, m_gameMainUI->GetPlayerHeadPos(seat),
                                         m_gameMainUI->GetPlayerHeadPos(receiver->LocalTablePos));
    default:
      Log::Error("unsupported chat type: {}", chat.ChatType);
  }
}

}  // namespace games::match

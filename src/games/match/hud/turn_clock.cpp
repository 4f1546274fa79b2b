/*
 * Counts a turn down in whole seconds, with a number, an animation and a sound near the end.
 * PlayTimer starts a routine that calls CheckTime after each tick. At zero that ends the count
 * and, as the flags say, hides the clock and posts TIME_END; StopTimer ends it early without a
 * message.
 */
#include "games/match/hud/turn_clock.h"

#include "games/match/flow/events.h"
#include "games/match/hud/parts.h"
#include "games/shared/sound_manage.h"
#include "net/transport/receivers.h"

namespace games::match {
namespace {

constexpr int kAudibleSeconds = 5;

}  // namespace

void TurnClock::OnCreate() {
  m_animation = PartOf<ClipPlayer>(*this, "bg");
  m_textNum = PartOf<Text>(*this, "TextNum");
  StopTimer();
}

void TurnClock::PlayTimer(int timeBegin, int timeTotal, bool autoHide) {
  if (timeBegin <= 0) return StopTimer();
  // StopTimer left the object inactive, so it is woken before the animation and the routine start.
  GetObject().SetActive(true);
  m_bAutoHide = autoHide;
  m_bSendTimeOut = true;
  m_iNowTime = std::min(timeBegin, timeTotal);
  if (m_animation && timeTotal > 0 && m_animation->Play()) {
    const float length = m_animation->FindClip()->length, total = static_cast<float>(timeTotal);
    m_animation->speed = length / (total + 1);
    // Joins the clip at the share already used: with 10 of 30 seconds left it begins at two
    // thirds.
    m_animation->SetTime((total - static_cast<float>(m_iNowTime)) * length / total);
  }
  m_ticking.Stop();
  m_ticking = StartRoutine(OnTimer_Refresh());
  SetTimerNum(m_iNowTime);
}

void TurnClock::StopTimer() {
  GetObject().SetActive(false);
  if (m_animation) m_animation->Stop();
  m_ticking.Stop();
}

void TurnClock::SetTimerNum(int seconds) { SetLabel(m_textNum, std::to_string(seconds)); }

Routine TurnClock::OnTimer_Refresh() {
  // Counted from the start, so that slow frames do not make it lag behind the server's clock.
  for (double due = Clock::Now() + 1;; ++due) {
    // A tick that comes 0.2 s late is followed by a wait of 0.8 s.
    co_await Seconds(static_cast<float>(due - Clock::Now()));
    SetTimerNum(--m_iNowTime);
    if (m_iNowTime >= 0 && m_iNowTime <= kAudibleSeconds) {
      shared::BLD_SoundManage::PlayEffectSound("sound_8ball_countdown");
    }
    CheckTime();
  }
}

void TurnClock::CheckTime() {
  if (m_iNowTime > 0) return;
  m_ticking.Stop();
  if (m_bAutoHide) StopTimer();
  // Sent last, so that a receiver may start the clock again without the lines above stopping it.
  if (m_bSendTimeOut) InsideMsgUtil::SendInsideMsg(GameDefine::TIME_END);
}

void TurnClock::Describe(Type<TurnClock>& type) {
  type.Base<Component>()
      .Method("PlayTimer", &TurnClock::PlayTimer)
      .Method("StopTimer", &TurnClock::StopTimer)
      .Method("GetLeftTime", &TurnClock::GetLeftTime);
}

}  // namespace games::match

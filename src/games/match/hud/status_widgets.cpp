/*
 * Shows the link's delay as a graded icon with a tip for the number, and keeps a text at the time
 * of day. SetNetDelayTime picks icon and colour and opens the tip itself when the delay is
 * alarming; a timer closes it through CallBack_OnTimer. SystemTime runs a routine that rewrites
 * its text again and again.
 */
#include "games/match/hud/status_widgets.h"

#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "framework/timing/common_extensions.h"
#include "games/match/hud/parts.h"

namespace games::match {
namespace {

// Milliseconds.
constexpr float kFairDelay = 100, kBadDelay = 300, kAlarmingDelay = 500;

constexpr int kTipTimer = 1;
constexpr float kTipSeconds = 3;
constexpr Color kRed = Color::FromBytes(255, 74, 64);

}  // namespace

void NetState::OnCreate() {
  m_imgNetIcon = PartOf<Image>(*this, "ImgNet");
  m_goNetTip = PartOf(*this, "NetTip");
  m_textTime = PartOf<Text>(*this, "NetTip/TextNetTime");
  // The template's colour is kept, to return to once the delay falls below kBadDelay.
  if (m_textTime) m_textColor = m_textTime->GetColor();
  SetClick(&GetObject(), this, &NetState::OnClick_ShowNetState);
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, &NetState::CallBack_OnTimer);
}

void NetState::SetNetDelayTime(float milliseconds) {
  Log::Info("SetNetDelayTime {}", milliseconds);
  // So 99 gives grade 1, 100 gives 2 and 300 gives 3.
  const int grade = milliseconds >= kBadDelay ? 3 : milliseconds >= kFairDelay ? 2 : 1;
  CommonMethod::ChangeSpriteFromAssets(m_imgNetIcon, m_iconPrefix + std::to_string(grade));
  SetLabel(m_textTime, Format("{0} ms", milliseconds));
  if (m_textTime) m_textTime->SetColor(milliseconds >= kBadDelay ? kRed : m_textColor);
  if (milliseconds >= kAlarmingDelay) ShowNetTip(true);
}

void NetState::ShowNetTip(bool show) {
  SetShown(m_goNetTip, show);
  if (show) CommonExtensions::SetTimer(&GetObject(), kTipTimer, kTipSeconds, 1);
}

void NetState::CallBack_OnTimer(int timerId, int) {
  if (timerId == kTipTimer) ShowNetTip(false);
}

void NetState::Describe(Type<NetState>& type) {
  type.Base<Component>()
      .Method("SetNetDelayTime", &NetState::SetNetDelayTime)
      .Method("ShowNetTip", &NetState::ShowNetTip)
      .Method("OnClick_ShowNetState", &NetState::OnClick_ShowNetState);
}

void SystemTime::ShowTime() {
  // Without this, a second call would leave two routines writing the same text.
  m_ticking.Stop();
  m_ticking = StartRoutine(OnTimer_Refresh());
}

void SystemTime::RefreshTime() {
  const DateParts now = DateTime::LocalNow().Parts();
  // Both numbers are padded to two digits: five past nine is 09:05.
  SetLabel(Get<Text>(), Format("{0:D2}:{1:D2}", now.hour, now.minute));
}

Routine SystemTime::OnTimer_Refresh() {
  while (true) {
    // Refreshing before the wait makes the time appear at once.
    RefreshTime();
    co_await Seconds(1);
  }
}

void SystemTime::Describe(Type<SystemTime>& type) {
  type.Base<Component>().Method("ShowTime", &SystemTime::ShowTime).Method("RefreshTime", &SystemTime::RefreshTime);
}

}  // namespace games::match

/*
 * Delay hides its object, shows it again after `delayTime`, and then arms m_bFlag so that the next
 * showing goes through the same cycle. DelayFunc holds one pending action and gives it up when it
 * runs.
 */
#include "framework/timing/delays.h"

namespace framework {

void Delay::OnEnable() {
  if (std::exchange(m_bFlag, false)) CallAfter(Glimpse(), [this] { InvokeDelayFunc1(); });
}

void Delay::InvokeDelayFunc1() {
  CallAfter(delayTime, [this] { DelayFunc(); });
  GetObject().SetActive(false);
}

void Delay::DelayFunc() {
  GetObject().SetActive(true);
  // Armed only after the object is shown, so that OnEnable does not take this showing for somebody
  // else's.
  m_bFlag = true;
}

void Delay::Describe(Type<Delay>& type) { type.Base<Component>().Field("delayTime", &Delay::delayTime); }

void util::Delay::Stop() {
  CancelCalls();
  m_bFlag = true;
}

void util::Delay::Describe(Type<Delay>& type) { type.Base<framework::Delay>().Method("Stop", &Delay::Stop); }

void DelayFunc::SetCallBack(std::function<void()> action, float time) {
  callBack = std::move(action);
  CancelCalls();
  CallAfter(time, [this] { InvokeDelayFunc(); });
}

void DelayFunc::InvokeDelayFunc() {
  Destroy();
  if (const auto action = std::exchange(callBack, nullptr)) action();
}

void DelayFunc::Describe(Type<DelayFunc>& type) {
  type.Base<Component>().Method("SetCallBack", &DelayFunc::SetCallBack);
}

}  // namespace framework

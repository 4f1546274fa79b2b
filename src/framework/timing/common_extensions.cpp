/*
 * Runs numbered timers in a component that is added to an object on first use. SetTimer and
 * KillTimer only edit the list or mark entries; OnUpdate then counts the time in small steps and
 * calls back, and OnLateUpdate drops the dead entries and lets the new ones start. Entries are
 * thus not erased while Step walks the list.
 */
#include "framework/timing/common_extensions.h"

namespace framework {

using Timer = CommonExtensions::Timer;

void CommonExtensions::InitTimer_CallBack(Ref<SceneObject> object, Owner owner, CallBack_OnTimer callback) {
  CheckTimerComponent(object)->SetCallBack(std::move(owner), std::move(callback));
}

bool CommonExtensions::SetTimer(Ref<SceneObject> object, int iTimerID, float fTimeITv, int iLoopCount) {
  return CheckTimerComponent(object)->SetTimer(iTimerID, fTimeITv, iLoopCount);
}

void CommonExtensions::KillTimer(Ref<SceneObject> object, int iTimerID) {
  CheckTimerComponent(object)->KillTimer(iTimerID);
}

void CommonExtensions::KillAllTimer(Ref<SceneObject> object) { CheckTimerComponent(object)->KillAllTimer(); }

Ref<Timer> CommonExtensions::CheckTimerComponent(Ref<SceneObject> object) { return object->GetOrAdd<Timer>(); }

void CommonExtensions::AutoRemoveAfter(Ref<SceneObject> object, float fDelayTime) {
  object->Add<AutoRemoveGameObject>()->SetDelayTime(fDelayTime);
}

void CommonExtensions::Remove(Ref<SceneObject> object) {
  if (!object) return;
  object->Destroy();
  object->SetActive(false);
}

void CommonExtensions::Describe(Type<CommonExtensions>& type) {
  type.Static("InitTimer_CallBack",
              [](Ref<SceneObject> object, CallBack_OnTimer callback) {
                // The object is its own owner here, so the callback lasts as long as the object
                // does.
                InitTimer_CallBack(object, object, std::move(callback));
              })
      .Static("SetTimer", SetTimer, {-1})
      .Static("KillTimer", KillTimer)
      .Static("KillAllTimer", KillAllTimer)
      .Static("AutoRemoveAfter", AutoRemoveAfter)
      .Static("RemoveAllChildren", RemoveAllChildren<void>);
}

void Timer::SetCallBack(Owner owner, CallBack_OnTimer callback) {
  m_owner = std::move(owner);
  m_callback_onTimer = std::move(callback);
}

bool Timer::SetTimer(int iTimerID, float fTimeITv, int iLoopCount) {
  // Written as a negation so that NaN is refused along with intervals that are too short.
  if (!(fTimeITv >= MIN_TIME_STEP)) return false;
  const auto known = std::ranges::find(m_allTimerInfo, iTimerID, &TimerInfo::m_iTimerID);
  (known != m_allTimerInfo.end() ? *known : m_allTimerInfo.emplace_back()) = {iTimerID, fTimeITv, iLoopCount};
  // A known ID has its whole entry overwritten, so its passed time starts from 0 again and a
  // killed timer comes back as INIT.
  return true;
}

void Timer::KillTimer(int iTimerID) {
  const auto known = std::ranges::find(m_allTimerInfo, iTimerID, &TimerInfo::m_iTimerID);
  if (known != m_allTimerInfo.end()) known->m_eState = State::KILLED;
}

void Timer::KillAllTimer() {
  for (TimerInfo& timer : m_allTimerInfo) timer.m_eState = State::KILLED;
}

void Timer::OnUpdate() {
  for (int steps = ToInt(Clock::Delta() / MIN_TIME_STEP); steps > 0 && Step();) --steps;
}

bool Timer::Step() {
  bool counting = false;
  // By index, since the callback may add timers or end them all.
  for (size_t i = 0; i < m_allTimerInfo.size(); ++i) {
    TimerInfo& timer = m_allTimerInfo[i];
    if (timer.m_eState != State::USING) continue;
    // An interval is at least one step long, so one firing per step is enough. The excess is
    // carried over: at 0.00022 s the timer fires on the third step with 0.00008 left, and again
    // two steps later.
    timer.m_fNowPassTime += MIN_TIME_STEP;
    const bool fires = timer.m_fNowPassTime >= timer.m_fTimeItv;
    // With a count of 2 the callback gets 1, then 0, and the timer is already KILLED during that
    // last call.
    if (fires && timer.m_iLoopCount > 0 && --timer.m_iLoopCount == 0) timer.m_eState = State::KILLED;
    counting |= timer.m_eState == State::USING;
    if (!fires) continue;

    timer.m_fNowPassTime -= timer.m_fTimeItv;
    const CallBack_OnTimer callback = m_callback_onTimer;  // It may replace itself.
    // The callback may grow or clear the list, so `timer` must not be used after this call.
    if (callback && m_owner.IsAlive()) callback(timer.m_iTimerID, timer.m_iLoopCount);
  }
  return counting;
}

void Timer::OnLateUpdate() {
  // Erasing comes first, since the next line sets the survivors to USING and would revive killed
  // timers.
  std::erase_if(m_allTimerInfo, [](const TimerInfo& timer) { return timer.m_eState == State::KILLED; });
  for (TimerInfo& timer : m_allTimerInfo) timer.m_eState = State::USING;
}

Routine CommonExtensions::AutoRemoveGameObject::DelayToAutoRemove(float seconds) {
  co_await Seconds(seconds);
  Remove(&GetObject());
}

}  // namespace framework

// Numbered timers on a scene object, and the removal of objects and of their children.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// `iLeftLoopCount` is 0 at the last firing of a counted timer, and never changes for an endless one.
using CallBack_OnTimer = std::function<void(int iTimerID, int iLeftLoopCount)>;

class CommonExtensions {
 public:
  class Timer;
  class AutoRemoveGameObject;

  /// All of the object's timers report to this one callback, while its owner lives.
  static void InitTimer_CallBack(Ref<SceneObject> object, Owner owner, CallBack_OnTimer callback);
  template <class T>
  static void InitTimer_CallBack(Ref<SceneObject> object, T* owner, void (T::*method)(int, int)) {
    InitTimer_CallBack(object, Owner(owner), std::bind_front(method, owner));
  }
  /// Starts or restarts a timer, which counts game time from the next frame on; with a count of 0 or less it is
  /// endless. False for an interval below Timer::MIN_TIME_STEP. Hiding the object ends all its timers.
  static bool SetTimer(Ref<SceneObject> object, int iTimerID, float fTimeITv, int iLoopCount = -1);
  static void KillTimer(Ref<SceneObject> object, int iTimerID);
  static void KillAllTimer(Ref<SceneObject> object);
  /// The object's timers, which are added if it has none.
  static Ref<Timer> CheckTimerComponent(Ref<SceneObject> object);

  static void AutoRemoveAfter(Ref<SceneObject> object, float fDelayTime);
  /// Hides and destroys each direct child or, given a T, each that has one.
  template <class T = void>
  static void RemoveAllChildren(Ref<SceneObject> parent) {
    for (const Ref<SceneObject>& child : parent->Children()) {
      if constexpr (!std::is_void_v<T>) {
        if (child && !child->Get<T>()) continue;
      }
      Remove(child);
    }
  }

  static void Describe(Type<CommonExtensions>& type);

 private:
  static void Remove(Ref<SceneObject> object);
};

class CommonExtensions::Timer : public Component {
 public:
  /// Seconds. Time is counted in these steps, so that timers fire in order however long a frame is.
  static constexpr float MIN_TIME_STEP = 0.0001f;

  void SetCallBack(Owner owner, CallBack_OnTimer callback);
  bool SetTimer(int iTimerID, float fTimeITv, int iLoopCount = -1);
  void KillTimer(int iTimerID);
  void KillAllTimer();

 private:
  enum class State { INIT, USING, KILLED };
  struct TimerInfo {
    int m_iTimerID = 0;
    float m_fTimeItv = 0;
    int m_iLoopCount = 0;
    double m_fNowPassTime = 0;  ///< A float would round the steps of a long timer away.
    State m_eState = State::INIT;
  };

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override { m_allTimerInfo.clear(); }
  /// False when no timer is left counting.
  bool Step();

  std::vector<TimerInfo> m_allTimerInfo;
  CallBack_OnTimer m_callback_onTimer;
  Owner m_owner = nullptr;
};

class CommonExtensions::AutoRemoveGameObject : public Component {
 public:
  void SetDelayTime(float seconds) { StartRoutine(DelayToAutoRemove(seconds)); }

 private:
  Routine DelayToAutoRemove(float seconds);
};

}  // namespace framework

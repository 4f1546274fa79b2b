// Timers that call a script's functions, in game time.
#pragma once

#include "content/prelude.h"
#include "framework/common/singleton.h"

namespace content {

/// A function drives one timer at most: starting another replaces it, under the same id. On an inactive object nothing
/// starts, and the id is -1. An error in the function ends its timer.
class TimerUtil : public framework::SingletonObject<TimerUtil> {
 public:
  int32_t Timeout(float delay, Callback func, ValueList args = {});
  /// The first call comes after `delay` + `interval`.
  int32_t Interval(float delay, float interval, Callback func, ValueList args = {});
  void Clear(int32_t id);

  static void Describe(Type<TimerUtil>& type);

 private:
  struct Timer {
    Callback func;
    Job routine;
  };

  int32_t Start(const Callback& func, Routine routine);
  int32_t InvokeCheck(const Callback& func);

  std::map<int32_t, Timer> invokeLuaFuncs;
  int32_t m_lastId = 0;
};

}  // namespace content

/*
 * Calls script functions after a delay or repeatedly, through routines kept in a map by id.
 * Timeout and Interval each build a routine for Start, which gets an id from InvokeCheck, stops
 * the timer that holds it, drops ended ones and then starts the new one.
 */
#include "content/utilities/timer_util.h"

namespace content {
namespace {

constexpr int32_t kNoTimer = -1;

Routine YieldInvokeWrap(float delay, Callback func, ValueList args) {
  co_await Seconds(delay);
  func->Call(args);
}

// Each round awaits a one-shot routine, so the next wait begins only after the function has
// returned.
Routine YieldInvokeRepeatingWrap(float delay, float interval, Callback func, ValueList args) {
  co_await Seconds(delay);
  while (true) co_await YieldInvokeWrap(interval, func, args);
}

}  // namespace

int32_t TimerUtil::Timeout(float delay, Callback func, ValueList args) {
  return Start(func, YieldInvokeWrap(delay, func, std::move(args)));
}

int32_t TimerUtil::Interval(float delay, float interval, Callback func, ValueList args) {
  return Start(func, YieldInvokeRepeatingWrap(delay, interval, func, std::move(args)));
}

void TimerUtil::Clear(int32_t id) {
  // The entry leaves the map before its routine is stopped. An unknown id, such as -1, does
  // nothing.
  if (const auto timer = invokeLuaFuncs.extract(id)) timer.mapped().routine.Stop();
}

int32_t TimerUtil::Start(const Callback& func, Routine routine) {
  const int32_t id = InvokeCheck(func);
  if (id == kNoTimer) return id;
  Clear(id);
  // Scripts often pass a new closure each time, which an ended timer would keep for ever.
  std::erase_if(invokeLuaFuncs, [](const auto& entry) { return !entry.second.routine.IsRunning(); });
  invokeLuaFuncs[id] = {func, StartRoutine(std::move(routine))};
  return id;
}

int32_t TimerUtil::InvokeCheck(const Callback& func) {
  if (!func || !GetObject().IsActive()) return kNoTimer;
  // An equal function gives its old id back, even if that timer has ended but is still listed.
  // Otherwise ids count up from 1.
  const auto found = std::ranges::find(invokeLuaFuncs, func, [](const auto& entry) { return entry.second.func; });
  return found == invokeLuaFuncs.end() ? ++m_lastId : found->first;
}

void TimerUtil::Describe(Type<TimerUtil>& type) {
  DescribeSingleton(type)
      .Method("Timeout", &TimerUtil::Timeout, {nullptr})
      .Method("Interval", &TimerUtil::Interval, {nullptr})
      .Method("Clear", &TimerUtil::Clear);
}

}  // namespace content

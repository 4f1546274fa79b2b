// Routines: sequences that read from top to bottom, wait with co_await, and cannot outlive their owner.
// Like tasks they take their parameters by value and are never capturing lambdas.
#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/work/job.h"

namespace engine {

namespace detail {
class Strand;

/// What the promises of routines and tasks share.
struct CoroutineBase {
  Strand* strand = nullptr;
};
}  // namespace detail

/// What a routine or task waits for.
struct Wait {
  enum class Moment {
    Update,      ///< Asked once a frame, after the components' updates, from the next frame on.
    Prompt,      ///< Asked again whenever another has resumed, so that a chain of tasks ends within one frame.
    EndOfFrame,  ///< After drawing.
  };

  std::function<bool()> isOver;
  Moment moment = Moment::Update;
  bool mayBeOverAlready = false;

  bool await_ready() const { return mayBeOverAlready && isOver(); }
  template <std::derived_from<detail::CoroutineBase> Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    Park(*coroutine.promise().strand, coroutine);
  }
  void await_resume() const {}

 private:
  void Park(detail::Strand& strand, std::coroutine_handle<> coroutine);
};

Wait NextFrame();
Wait Frames(int count);
Wait EndOfFrame();
/// Game time.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// These two do not wait at all when the condition says so already.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
/// Until it stops asking to be waited for. A failed operation does not throw here.
Wait WaitFor(std::shared_ptr<Waitable> waitable);

template <std::derived_from<Waitable> T>
Wait operator co_await(std::shared_ptr<T> waitable) {
  return WaitFor(std::move(waitable));
}
inline Wait operator co_await(const Job& job) { return WaitFor(job.State()); }

/// Does nothing until it is started or awaited. An awaited one runs as part of its caller, which gets its exception.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type : detail::CoroutineBase {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle routine) const noexcept { return routine.promise().End(); }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
    std::coroutine_handle<> End() noexcept;

    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  bool await_ready() const { return !m_handle || m_handle.done(); }
  template <std::derived_from<detail::CoroutineBase> Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    m_handle.promise().strand = caller.promise().strand;
    m_handle.promise().caller = caller;
    return m_handle;
  }
  void await_resume() const {
    if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
  }

 private:
  friend Job StartRoutine(Owner owner, Routine routine, const std::function<void(const Job&)>& beforeStart);
  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

/// Runs it at once to its first wait. What it throws is logged. Components have their own StartRoutine.
Job StartRoutine(Owner owner, Routine routine, const std::function<void(const Job&)>& beforeStart = nullptr);

/// A routine that a method called by name has returned, not yet started.
struct RoutineValue : Object {
  explicit RoutineValue(Routine routine) : routine(std::move(routine)) {}
  Routine routine;
};

template <>
struct Convert<Routine> {
  static constexpr Shape kShape = Convert<RoutineValue*>::kShape;
  static Value To(Routine routine) { return std::make_shared<RoutineValue>(std::move(routine)).get(); }
  static Routine From(const Value& value) { return std::move(FromValue<Ref<RoutineValue>>(value)->routine); }
};

}  // namespace engine

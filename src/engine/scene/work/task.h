// Tasks: work with a result or an exception, done by a coroutine, by a pool thread, or by whoever holds its Promise.
#pragma once

#include <optional>

#include "engine/core/main_thread.h"
#include "engine/scene/work/routine.h"

namespace engine {

/// How a task ends whose owner went first. A routine that it reaches ends without a log entry.
class TaskCancelled : public Error {
 public:
  TaskCancelled() : Error("The task's owner is gone") {}
};

namespace detail {

/// Logs an error that nobody looked at, unless it is TaskCancelled.
void LogUnhandled(std::exception_ptr error, const char* where);
Strand* StartTaskStrand(Owner owner, std::coroutine_handle<> coroutine);
void EndStrand(Strand& strand);

template <class T>
struct TaskState : Operation {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Operation::Finish;

  ~TaskState() override { LogUnhandled(UnseenError(), "a task that nobody waited for"); }
  Value ResultValue() const override { return result && toValue ? toValue(*result) : Value(); }

  std::optional<Stored> result;
  Value (*toValue)(const Stored&) = nullptr;  ///< Set when the task is handed to a script.
};

template <class T>
struct TaskCoroutine;

}  // namespace detail

/// A coroutine that returns one starts at once. If it is a method of an Object it ends with that object, but unlike a
/// routine it goes on while the object is inactive. Copies share one result. Main thread only.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskCoroutine<T>;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

  bool IsDone() const { return m_state->IsDone(); }
  bool Failed() const { return m_state->Failed(); }
  std::string ErrorText() const { return m_state->ErrorText(); }

  /// The result, or the exception that it failed with.
  T Get() const {
    if (!IsDone()) throw Error("The task has not ended");
    if (Failed()) std::rethrow_exception(m_state->GetError());
    if constexpr (!std::is_void_v<T>) return *m_state->result;
  }

  /// Calls `done` when it has ended, and never inside this call.
  void Then(Owner owner, std::function<void(const Task&)> done) const {
    // The listener must not keep the state that keeps it; the state is alive whenever it calls.
    m_state->Then(std::move(owner),
                  [state = std::weak_ptr(m_state), done = std::move(done)] { done(Task(state.lock())); });
  }

  auto operator co_await() const {
    struct Awaiter : Wait {
      Task task;
      T await_resume() const { return task.Get(); }
    };
    return Awaiter{{[state = m_state.get()] { return state->IsDone(); }, Wait::Moment::Prompt, true}, *this};
  }

  const std::shared_ptr<detail::TaskState<T>>& State() const { return m_state; }

 private:
  std::shared_ptr<detail::TaskState<T>> m_state;
};

/// The other end of a task that is no coroutine. Only its first ending counts. Main thread only.
template <class T = void>
class Promise {
 public:
  Task<T> GetTask() const { return Task<T>(m_state); }

  template <class... Result>
  void Resolve(Result&&... result) const {
    if (m_state->IsDone()) return;
    m_state->result.emplace(std::forward<Result>(result)...);
    m_state->Finish();
  }
  void Fail(std::exception_ptr error) const { m_state->Finish(std::move(error)); }
  void Fail(const std::string& message) const { Fail(std::make_exception_ptr(Error(message))); }

 private:
  std::shared_ptr<detail::TaskState<T>> m_state = std::make_shared<detail::TaskState<T>>();
};

namespace detail {

template <class T>
struct TaskReturn {
  void return_value(T result) const { promise.Resolve(std::move(result)); }
  Promise<T> promise;
};
template <>
struct TaskReturn<void> {
  void return_void() const { promise.Resolve(); }
  Promise<void> promise;
};

template <class T>
struct TaskCoroutine : CoroutineBase, TaskReturn<T> {
  TaskCoroutine() = default;
  template <std::derived_from<Object> Self>
  explicit TaskCoroutine(const Self& self, const auto&...) : owner(&self) {}
  ~TaskCoroutine() {
    if (!this->promise.GetTask().IsDone()) this->promise.Fail(std::make_exception_ptr(TaskCancelled()));
  }

  Task<T> get_return_object() {
    strand = StartTaskStrand(owner, std::coroutine_handle<TaskCoroutine>::from_promise(*this));
    return this->promise.GetTask();
  }
  std::suspend_never initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept {
    EndStrand(*strand);
    return {};
  }
  void unhandled_exception() const { this->promise.Fail(std::current_exception()); }

  Owner owner = Owner::Nobody();
};

}  // namespace detail

/// Runs `job` on a pool thread. It must touch no scene object and no service. The engine waits for it when it ends.
void RunOnPool(std::function<void()> job);
/// The same for a job that lasts, such as serving a connection until it is closed: it gets a thread of its own, so
/// that it holds none of the pool's, which the other jobs need.
void RunOnOwnThread(std::function<void()> job);

/// The same with a result, which arrives on the main thread.
template <class Function, class T = std::invoke_result_t<Function>>
Task<T> RunInBackground(Function work) {
  Promise<T> promise;
  Task<T> task = promise.GetTask();
  RunOnPool([promise = std::move(promise), work = std::move(work)]() mutable {
    // The promise is moved on, so that the task is never freed on this thread.
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        MainThread::Post([promise = std::move(promise)] { promise.Resolve(); });
      } else {
        MainThread::Post(
            [result = work(), promise = std::move(promise)]() mutable { promise.Resolve(std::move(result)); });
      }
    } catch (...) {
      MainThread::Post([promise = std::move(promise), error = std::current_exception()] { promise.Fail(error); });
    }
  });
  return task;
}

/// Scripts see a task as an Operation.
template <class T>
struct Convert<Task<T>> {
  static constexpr Shape kShape = Convert<std::shared_ptr<Operation>>::kShape;
  static Value To(const Task<T>& task) {
    if constexpr (!std::is_void_v<T>) task.State()->toValue = &ToValue<T>;
    return task.State().get();
  }
};

}  // namespace engine

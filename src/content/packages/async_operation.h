// The bases of the objects that routines and scripts wait for.
#pragma once

#include "content/prelude.h"

namespace content {

/// Nobody waits for it until it says so, by the flag or by an override.
class CustomAsyncOperation : public Waitable {
 public:
  bool keepWaiting() override { return m_keepWaiting; }
  void SetKeepWaiting(bool waiting) { m_keepWaiting = waiting; }

  static void Describe(Type<CustomAsyncOperation>& type) {
    type.Base<Waitable>().Property("mFinished", [](CustomAsyncOperation& self) { return !self.keepWaiting(); });
  }

 private:
  bool m_keepWaiting = false;
};

/// Finishes with its task, however that ends: an error is logged, and leaves the result empty.
template <class T>
class TaskOperation : public CustomAsyncOperation {
 public:
  explicit TaskOperation(Task<T> task) : m_task(Settle(std::move(task))) {}

  bool keepWaiting() override { return !m_task.IsDone(); }
  /// Empty until it has finished.
  T Result() const { return m_task.State()->result.value_or(T()); }

 private:
  static Task<T> Settle(Task<T> task) {
    co_await task.State();
    if (!task.Failed()) co_return task.Get();
    Log::Error(task.ErrorText());
    co_return T();
  }

  Task<T> m_task;
};

/// Work whose only result is whether it succeeded.
class AsyncOperationWrap : public TaskOperation<bool> {
 public:
  using TaskOperation::TaskOperation;

  bool IsSucceed() const { return Result(); }

  static void Describe(Type<AsyncOperationWrap>& type) {
    type.Base<CustomAsyncOperation>()
        .Property("mSucceed", &AsyncOperationWrap::IsSucceed)
        .Method("IsSucceed", &AsyncOperationWrap::IsSucceed);
  }
};

/// For a routine that is a method of `object` but runs for another owner, which the object must then outlast.
inline Routine Keeping(std::shared_ptr<Object> /*object*/, Routine routine) { co_await routine; }

}  // namespace content

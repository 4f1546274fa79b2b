/*
 * Records how a piece of work ended and tells those who wait. Listeners added before the end are
 * called from Finish; later ones are posted to the main thread.
 */
#include "engine/scene/work/operation.h"

#include "engine/core/main_thread.h"

namespace engine {

void Waitable::Describe(Type<Waitable>& type) { type.Property("keepWaiting", &Waitable::keepWaiting); }

std::exception_ptr Operation::GetError() const {
  // Asking before the end does not count as seeing the error. Failed and ErrorText come through
  // here, so they count too.
  m_errorSeen = m_done;
  return m_error;
}

std::string Operation::ErrorText() const { return Failed() ? DescribeException(m_error) : std::string(); }

void Operation::Then(Owner owner, std::function<void()> done) {
  if (m_done) {
    // Holding a share keeps the operation alive until the posted call has run.
    MainThread::Post(std::move(owner), [self = weak_from_this().lock(), done = std::move(done)] { done(); });
  } else {
    m_finished.Add(std::move(owner), std::move(done));
  }
}

void Operation::Finish(std::exception_ptr error) {
  if (m_done) return;
  const auto self = weak_from_this().lock();  // A listener may drop the last other share.
  // Set before the listeners run, so that a Then from inside one is posted and not lost to Clear.
  m_done = true;
  m_error = std::move(error);
  m_finished.Raise();
  m_finished.Clear();
}

void Operation::Describe(Type<Operation>& type) {
  type.Base<Waitable>()
      .Property("isDone", &Operation::IsDone)
      .Property("succeeded", &Operation::Succeeded)
      .Property("failed", &Operation::Failed)
      .Property("error", &Operation::ErrorText)
      .Property("progress", &Operation::Progress)
      .Property("result", &Operation::ResultValue)
      .Method("Then", [](Operation& self, std::function<void()> done) { self.Then(&self, std::move(done)); });
}

}  // namespace engine

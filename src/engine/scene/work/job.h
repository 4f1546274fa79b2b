// Timed calls, and the handle by which they and routines are stopped.
#pragma once

#include "engine/scene/work/operation.h"

namespace engine {

/// A running routine or a pending call.
class JobState : public Waitable {
 public:
  explicit JobState(Owner owner) : m_owner(std::move(owner)) {}

  bool IsRunning() const { return !m_stopped && m_owner.IsAlive(); }
  /// A routine that stops itself runs on to its next wait.
  void Stop() { m_stopped = true; }
  bool keepWaiting() final { return IsRunning(); }

  static void Describe(Type<JobState>& type);

 private:
  Owner m_owner;
  bool m_stopped = false;
};

/// May be empty. Dropping it stops nothing.
class Job {
 public:
  Job() = default;
  Job(std::shared_ptr<JobState> state) : m_state(std::move(state)) {}

  bool IsRunning() const { return m_state && m_state->IsRunning(); }
  void Stop() const {
    if (m_state) m_state->Stop();
  }
  const std::shared_ptr<JobState>& State() const { return m_state; }

 private:
  std::shared_ptr<JobState> m_state;
};

template <>
struct Convert<Job> : Convert<std::shared_ptr<JobState>> {
  static Value To(const Job& job) { return job.State().get(); }
};

/// Calls `call` once `seconds` of game time have passed, in the next frame at the earliest.
Job CallAfter(Owner owner, float seconds, std::function<void()> call);
/// The same, and then every `interval` seconds, at most once a frame. A call that throws is still repeated.
Job CallRepeating(Owner owner, float first, float interval, std::function<void()> call);

}  // namespace engine

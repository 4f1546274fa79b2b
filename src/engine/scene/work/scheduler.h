// Resumes routines and tasks and makes timed calls. Only the frame loop uses it.
#pragma once

#include "engine/scene/work/routine.h"

namespace engine::detail {

/// An outermost coroutine with those that it awaits.
class Strand : public JobState {
 public:
  Strand(Owner owner, std::coroutine_handle<> outermost) : JobState(std::move(owner)), m_outermost(outermost) {}

  void Park(std::coroutine_handle<> coroutine, Wait wait);
  /// Resumes it if it waits for this moment and its wait is over.
  bool Poll(Wait::Moment moment);
  void FreeCoroutine();

 private:
  std::coroutine_handle<> m_outermost;
  std::coroutine_handle<> m_parked;
  Wait m_wait;
  int64_t m_parkedInFrame = 0;
};

struct TimedCall : JobState {
  using JobState::JobState;

  std::function<void()> call;
  double due = 0;
  double interval = -1;  ///< Negative for a single call.
  int64_t setInFrame = 0;
};

class Scheduler {
 public:
  ~Scheduler() { StopAll(); }

  void Add(std::shared_ptr<Strand> strand) { m_strands.push_back(std::move(strand)); }
  void Add(std::shared_ptr<TimedCall> call) { m_calls.push_back(std::move(call)); }

  void MakeDueCalls();
  void Resume(Wait::Moment moment);
  /// Frees what has ended. No coroutine may be running.
  void Sweep();
  void StopAll();

 private:
  bool PollAll(Wait::Moment moment);

  std::vector<std::shared_ptr<Strand>> m_strands;
  std::vector<std::shared_ptr<TimedCall>> m_calls;
};

}  // namespace engine::detail

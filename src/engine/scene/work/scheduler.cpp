/*
 * Keeps coroutines and timed calls going from frame to frame. A started routine or task becomes a
 * strand; its co_await ends in Strand::Park, and Resume later polls the strands and continues
 * those whose wait is over. Timed calls queue up until MakeDueCalls finds them due. Ending either
 * kind only marks it, and Sweep frees it later, because a coroutine must not destroy the frame
 * that it is still running in.
 */
#include "engine/scene/work/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/scene/work/task.h"

namespace engine {
namespace {

/// Keeps six frames of 1/60 s from falling just short of 0.1f.
constexpr double kTimeSlack = 1e-5;

// Takes the ended jobs off the list before they are freed, since freeing one runs destructors that
// may add to the same list.
template <class T>
std::vector<std::shared_ptr<T>> TakeEnded(std::vector<std::shared_ptr<T>>& jobs) {
  std::vector<std::shared_ptr<T>> ended;
  std::erase_if(jobs, [&](const auto& job) {
    if (!job->IsRunning()) ended.push_back(job);
    return !job->IsRunning();
  });
  return ended;
}

Job Schedule(Owner owner, float delay, float interval, std::function<void()> function) {
  const auto call = std::make_shared<detail::TimedCall>(std::move(owner));
  call->call = std::move(function);
  call->due = Clock::Now() + delay;
  call->interval = interval;
  call->setInFrame = Clock::Frame();
  Service<detail::Scheduler>().Add(call);
  return Job(call);
}

}  // namespace

namespace detail {

void Strand::Park(std::coroutine_handle<> coroutine, Wait wait) {
  m_parked = coroutine;
  m_wait = std::move(wait);
  m_parkedInFrame = Clock::Frame();
}

bool Strand::Poll(Wait::Moment moment) {
  if (!m_parked || m_wait.moment != moment || !IsRunning()) return false;
  // Frames(1) parked in frame 10 is first asked in frame 11, and because of this line so is
  // Frames(0).
  if (moment == Wait::Moment::Update && m_parkedInFrame == Clock::Frame()) return false;
  bool over = false;
  if (!Guarded("a routine's condition", [&] { over = m_wait.isOver(); })) Stop();
  if (!over || !IsRunning()) return false;
  // Cleared before resuming: the coroutine may park again before resume() returns, and clearing
  // afterwards would lose that.
  std::exchange(m_parked, {}).resume();
  return true;
}

void Strand::FreeCoroutine() {
  m_parked = {};
  m_wait = {};
  // Routines held in this frame go with it, as ~Routine destroys theirs.
  std::exchange(m_outermost, {}).destroy();
}

void Scheduler::MakeDueCalls() {
  std::vector<std::shared_ptr<TimedCall>> due;
  for (const auto& call : m_calls) {
    if (call->setInFrame != Clock::Frame() && call->due <= Clock::Now() + kTimeSlack) due.push_back(call);
  }
  std::ranges::stable_sort(due, {}, &TimedCall::due);
  for (const auto& call : due) {
    if (!call->IsRunning()) continue;
    if (call->interval < 0) call->Stop();
    // Counted from the due time, so that lateness does not add up: due at 1.0 with interval 0.5, a
    // call made at 1.02 is next due at 1.5. Made as late as 3.0 it is next due at 3.0, and the
    // calls missed in between are dropped.
    call->due = std::max(call->due + call->interval, Clock::Now());
    Guarded("a timed call", call->call);
  }
}

bool Scheduler::PollAll(Wait::Moment moment) {
  bool resumed = false;
  // By index and up to today's count: a coroutine may start others.
  for (size_t i = 0, count = m_strands.size(); i < count; ++i) resumed |= m_strands[i]->Poll(moment);
  return resumed;
}

// Resuming one strand can end what another waits for, so prompt waits are asked in passes until a
// pass resumes nobody.
void Scheduler::Resume(Wait::Moment moment) {
  PollAll(moment);
  while (PollAll(Wait::Moment::Prompt)) {
  }
}

void Scheduler::Sweep() {
  for (const auto& strand : TakeEnded(m_strands)) strand->FreeCoroutine();
  for (const auto& call : TakeEnded(m_calls)) call->call = nullptr;
}

void Scheduler::StopAll() {
  while (!m_strands.empty() || !m_calls.empty()) {
    for (const auto& strand : m_strands) strand->Stop();
    for (const auto& call : m_calls) call->Stop();
    Sweep();
  }
}

void LogUnhandled(std::exception_ptr error, const char* where) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
  } catch (...) {
    Log::Exception(error, where);
  }
}

// The plain pointer lasts as long as the coroutine's frame: Sweep still holds the strand while it
// destroys the frame.
Strand* StartTaskStrand(Owner owner, std::coroutine_handle<> coroutine) {
  const auto strand = std::make_shared<Strand>(std::move(owner), coroutine);
  Service<Scheduler>().Add(strand);
  return strand.get();
}

void EndStrand(Strand& strand) { strand.Stop(); }

}  // namespace detail

void JobState::Describe(Type<JobState>& type) {
  type.Base<Waitable>().Property("isRunning", &JobState::IsRunning).Method("Stop", &JobState::Stop);
}

Job CallAfter(Owner owner, float seconds, std::function<void()> call) {
  return Schedule(std::move(owner), seconds, -1, std::move(call));
}

Job CallRepeating(Owner owner, float first, float interval, std::function<void()> call) {
  // Unclamped, a negative interval would make this a single call; 0 repeats it at each
  // MakeDueCalls.
  return Schedule(std::move(owner), first, std::max(interval, 0.f), std::move(call));
}

// An awaited routine passes control straight to its caller, whose await_resume rethrows the error.
// An outermost one has no caller to tell, so it logs.
std::coroutine_handle<> Routine::promise_type::End() noexcept {
  if (caller) return caller;
  strand->Stop();
  detail::LogUnhandled(error, "a routine");
  return std::noop_coroutine();
}

Job StartRoutine(Owner owner, Routine routine, const std::function<void(const Job&)>& beforeStart) {
  if (!owner.IsAlive() || !routine.m_handle) return {};
  // From here the strand owns the frame; left in `routine`, the handle would be destroyed on
  // return.
  const Routine::Handle handle = std::exchange(routine.m_handle, {});
  const auto strand = std::make_shared<detail::Strand>(std::move(owner), handle);
  Service<detail::Scheduler>().Add(strand);
  // Must come before resume(), since the first wait parks in this strand.
  handle.promise().strand = strand.get();
  if (beforeStart) beforeStart(Job(strand));
  handle.resume();
  return Job(strand);
}

void Wait::Park(detail::Strand& strand, std::coroutine_handle<> coroutine) { strand.Park(coroutine, *this); }

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) {
  return {[last = Clock::Frame() + count] { return Clock::Frame() >= last; }};
}

Wait EndOfFrame() {
  return {[] { return true; }, Wait::Moment::EndOfFrame};
}

Wait Seconds(float seconds) {
  return {[due = Clock::Now() + seconds] { return Clock::Now() + kTimeSlack >= due; }};
}

Wait RealSeconds(float seconds) {
  return {[due = Clock::Real() + seconds] { return Clock::Real() + kTimeSlack >= due; }};
}

Wait Until(std::function<bool()> condition) { return {std::move(condition), Wait::Moment::Update, true}; }

Wait While(std::function<bool()> condition) { return Until(std::not_fn(std::move(condition))); }

Wait WaitFor(std::shared_ptr<Waitable> waitable) {
  // Has to be read before the next line moves the pointer away. A null one counts as over.
  const auto moment = dynamic_cast<Operation*>(waitable.get()) ? Wait::Moment::Prompt : Wait::Moment::Update;
  return {[waitable = std::move(waitable)] { return !waitable || !waitable->keepWaiting(); }, moment, true};
}

}  // namespace engine

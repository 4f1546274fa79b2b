/*
 * Runs one thread that alternates between asio work and timers that have come due. Dispatch brings
 * jobs from other threads onto it, while After files timers directly in a map without a lock, and
 * so belongs on the loop. Stop ends the thread, after which Dispatch runs jobs on the caller.
 */
#include "standins/server/core/event_loop.h"

#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <map>
#include <thread>

#include "engine/core/clock.h"

namespace standins {
namespace {

/// The clock may jump at any moment, so timers are polled.
constexpr std::chrono::milliseconds kTimerPoll{2};

}  // namespace

struct EventLoop::State {
  void Run() {
    threadId = std::this_thread::get_id();
    // Without the guard, a context with no pending work would count as stopped, and the thread
    // would end at the first idle moment.
    const auto keepRunning = asio::make_work_guard(context);
    while (!context.stopped()) {
      Guarded("a server", [&] { context.run_for(kTimerPoll); });
      RunDueTimers();
    }
  }

  void RunDueTimers() {
    const double now = Clock::Real();
    while (!timers.empty() && timers.begin()->first <= now) {
      // The entry leaves the map before its job runs, so the job may add timers. The map holds
      // weak pointers: if the handle is gone, lock gives null and nothing runs. The local copy
      // keeps a job alive even when it drops its own handle.
      if (const Timer job = timers.extract(timers.begin()).mapped().lock()) Guarded("a server's timer", *job);
    }
  }

  asio::io_context context;
  std::multimap<double, Timer::weak_type> timers;
  std::thread thread;
  std::atomic<std::thread::id> threadId;
};

EventLoop::EventLoop() : m_state(std::make_unique<State>()) {
  m_state->thread = std::thread(&State::Run, m_state.get());
}

EventLoop::~EventLoop() { Stop(); }

void EventLoop::Stop() {
  m_state->context.stop();
  // The check makes a second Stop harmless, as when the destructor follows an explicit call.
  if (m_state->thread.joinable()) m_state->thread.join();
}

Timer EventLoop::After(double seconds, std::function<void()> job) {
  auto timer = std::make_shared<const std::function<void()>>(std::move(job));
  m_state->timers.emplace(Clock::Real() + seconds, timer);
  return timer;
}

void EventLoop::Dispatch(std::function<void()> job) {
  // Timers run on the loop's thread but outside the context, which would queue the job behind its own caller.
  if (m_state->context.stopped() || std::this_thread::get_id() == m_state->threadId) return job();
  asio::dispatch(m_state->context, std::move(job));
}

asio::io_context& EventLoop::Context() { return m_state->context; }

}  // namespace standins

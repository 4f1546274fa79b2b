// The one thread on which every handler of every server runs, so that handlers share state without locks.
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "standins/server/prelude.h"

namespace asio {
class io_context;
}

namespace standins {

/// A call that is waiting for its time. Dropping or replacing the handle cancels it.
using Timer = std::shared_ptr<const std::function<void()>>;

/// It is not the engine's main thread: handlers use no Service, Random, Deployment or scene object.
class EventLoop {
 public:
  EventLoop();
  ~EventLoop();

  /// From any thread: runs `job` on the loop, waits, and gives what it returns or throws.
  template <class Job>
  auto Call(Job job) {
    const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    Dispatch([task] { (*task)(); });
    return result.get();
  }

  /// On the loop only. The seconds are Clock::Real's, so a test that moves the clock moves the servers' time too.
  [[nodiscard]] Timer After(double seconds, std::function<void()> job);

  /// Ends the thread; what is queued never runs, and a later Call runs on its caller.
  void Stop();

  asio::io_context& Context();

 private:
  void Dispatch(std::function<void()> job);

  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace standins

// Waiting for work that cannot be interrupted, such as the system's host look-up, no longer than the caller wants.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace engine {

/// Runs `job` on a thread that nobody joins, and waits for its result or its exception until `givesUp` says so; then
/// gives nothing, and the job goes on alone. So it must share what it touches by value or shared_ptr, and the app may
/// end while it still runs.
template <class Function, class T = std::invoke_result_t<Function>>
std::optional<T> RunUnlessGivenUp(Function job, const std::function<bool()>& givesUp) {
  std::packaged_task<T()> task(std::move(job));
  std::future<T> result = task.get_future();
  std::thread(std::move(task)).detach();
  while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    if (givesUp()) return std::nullopt;
  }
  return result.get();
}

}  // namespace engine

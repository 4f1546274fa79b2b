#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/service.h"
#include "engine/scene/work/task.h"

namespace engine {
namespace {

/// Most jobs block on a socket or a disk, so it grows with demand rather than to the number of cores.
class ThreadPool {
 public:
  ~ThreadPool() {
    {
      const std::lock_guard lock(m_mutex);
      m_ending = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
  }

  void Add(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (m_jobs.size() > m_idle && m_threads.size() < kMostThreads) m_threads.emplace_back([this] { Serve(); });
    m_wake.notify_one();
  }

 private:
  static constexpr size_t kMostThreads = 32;

  void Serve() {
    while (const auto job = Next()) Guarded("a pool thread", job);
  }

  /// Empty once the pool is ending and all its jobs have been taken.
  std::function<void()> Next() {
    std::unique_lock lock(m_mutex);
    ++m_idle;
    m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
    --m_idle;
    if (m_jobs.empty()) return nullptr;
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_jobs;
  std::vector<std::thread> m_threads;
  size_t m_idle = 0;
  bool m_ending = false;
};

}  // namespace

void RunOnPool(std::function<void()> job) { Service<ThreadPool>().Add(std::move(job)); }

}  // namespace engine

#include <atomic>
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

/// Threads that have ended are joined when the next one starts, and the rest when the engine ends.
class OwnThreads {
 public:
  ~OwnThreads() {
    for (Running& running : m_running) running.thread.join();
  }

  void Add(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_running, [](Running& running) {
      if (!*running.done) return false;
      running.thread.join();
      return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_running.push_back({std::thread([job = std::move(job), done] {
                           Guarded("a thread of its own", job);
                           *done = true;
                         }),
                         done});
  }

 private:
  struct Running {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  std::mutex m_mutex;
  std::vector<Running> m_running;
};

}  // namespace

void RunOnPool(std::function<void()> job) { Service<ThreadPool>().Add(std::move(job)); }

void RunOnOwnThread(std::function<void()> job) { Service<OwnThreads>().Add(std::move(job)); }

}  // namespace engine

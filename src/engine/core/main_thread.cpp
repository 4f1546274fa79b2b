/*
 * Holds the job queue between other threads and the main one. Open must come before Post has any
 * effect, RunPosted empties the queue once per call, and Close discards what is left.
 */
#include "engine/core/main_thread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Queue {
  std::atomic<std::thread::id> thread = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::function<void()>> jobs;
  bool open = false;

  std::vector<std::function<void()>> Take() {
    const std::lock_guard lock(mutex);
    // Swapping the list out lets jobs run without the lock, so a job may itself call Post without
    // a deadlock.
    return std::exchange(jobs, {});
  }
  void SetOpen(bool value) {
    const std::lock_guard lock(mutex);
    open = value;
  }
} g_queue;

}  // namespace

bool MainThread::IsCurrent() { return g_queue.thread == std::this_thread::get_id(); }

void MainThread::Post(std::function<void()> job) {
  const std::lock_guard lock(g_queue.mutex);
  if (g_queue.open) g_queue.jobs.push_back(std::move(job));
}

void MainThread::Post(Owner owner, std::function<void()> job) {
  Post([owner = std::move(owner), job = std::move(job)] {
    if (owner.IsAlive()) job();
  });
}

void MainThread::Open() {
  g_queue.thread = std::this_thread::get_id();
  g_queue.SetOpen(true);
}

void MainThread::RunPosted() {
  for (const auto& job : g_queue.Take()) Guarded("a job posted to the main thread", job);
}

void MainThread::Close() {
  // Closing comes first: in the other order, a job posted between the two steps would stay in the
  // queue.
  g_queue.SetOpen(false);
  g_queue.Take();
}

}  // namespace engine

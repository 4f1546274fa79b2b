// The one queue through which other threads hand results to the main thread.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace engine {

class MainThread {
 public:
  static bool IsCurrent();

  /// From any thread: has `job` run at the start of the next frame. Dropped while there is no engine to run frames.
  static void Post(std::function<void()> job);
  /// The same, and dropped if its owner is gone by then.
  static void Post(Owner owner, std::function<void()> job);

  /// Makes the caller the main thread and starts taking jobs.
  static void Open();
  /// Runs the jobs posted so far; those that they post wait for the next call.
  static void RunPosted();
  static void Close();
};

}  // namespace engine

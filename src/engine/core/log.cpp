/*
 * Prints entries to standard error on the calling thread, then shows them to listeners on the main
 * thread. Entries from other threads travel there through MainThread's queue.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>

#include "engine/core/error.h"
#include "engine/core/event.h"
#include "engine/core/main_thread.h"

namespace engine {
namespace {

std::atomic<LogLevel> g_printLevel = LogLevel::Info;
thread_local bool t_inListener = false;

void Print(const LogEntry& entry) {
  if (entry.level < g_printLevel) return;
  // Indexed by LogLevel, so the order must follow the enum and a new level needs its own prefix.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  const std::string line = fmt::format("{}{}{}{}\n", kPrefixes[static_cast<int>(entry.level)], entry.message,
                                       entry.trace.empty() ? "" : "\n  in ", entry.trace);
  // The line goes out in one call, so that lines from several threads do not mix.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Announce(const LogEntry& entry) {
  if (t_inListener) return;
  t_inListener = true;
  // Raise catches what a listener throws and logs it, which leads back here and stops at the flag.
  // The reset below is therefore still reached.
  Log::Written().Raise(entry);
  t_inListener = false;
}

}  // namespace

void Log::Write(LogEntry entry) {
  // Printing comes before the entry is moved into a job, and it happens even if the queue is
  // closed and drops that job.
  Print(entry);
  if (MainThread::IsCurrent()) {
    Announce(entry);
  } else {
    MainThread::Post([entry = std::move(entry)] { Announce(entry); });
  }
}

void Log::Exception(std::exception_ptr exception, std::string trace) {
  try {
    std::rethrow_exception(exception);
  } catch (const AlreadyLogged&) {
    return;
  } catch (...) {
    Write({LogLevel::Exception, DescribeException(exception), std::move(trace)});
  }
}

Event<const LogEntry&>& Log::Written() {
  // Built on first use, so code that logs during static initialisation finds it ready.
  static Event<const LogEntry&> written;
  return written;
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }

std::string DescribeException(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace engine

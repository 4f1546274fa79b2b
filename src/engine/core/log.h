// The log. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

namespace engine {

/// An error is reported and lived with; an exception is one that nothing handled, and the module may exit on it.
enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string trace;  ///< Where an exception was thrown or caught, when that is known.
};

template <class... Args>
class Event;

/// A message without arguments is written as it is; with arguments it is a format.
class Log {
 public:
  static void Write(LogEntry entry);

  static void Info(std::string message) { Write({LogLevel::Info, std::move(message)}); }
  static void Warning(std::string message) { Write({LogLevel::Warning, std::move(message)}); }
  static void Error(std::string message) { Write({LogLevel::Error, std::move(message)}); }
  static void Exception(std::exception_ptr exception, std::string trace = {});

  template <class First, class... Rest>
  static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
  }

  /// Raised on the main thread: at once for its own entries, at the next frame for those of other threads. What a
  /// listener logs goes to standard error only, so that it cannot feed itself.
  static Event<const LogEntry&>& Written();
  /// Entries below this level are not printed to standard error.
  static void SetPrintLevel(LogLevel level);
};

/// The message of any exception.
std::string DescribeException(std::exception_ptr exception);

/// Runs a callback; whatever it throws is logged and goes no further. `where` becomes the entry's trace.
template <class Function>
bool Guarded(const char* where, Function&& function) {
  try {
    function();
    return true;
  } catch (...) {
    Log::Exception(std::current_exception(), where);
    return false;
  }
}

}  // namespace engine

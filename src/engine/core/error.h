// The exceptions that the engine throws. Each takes its message as a format and arguments.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
      : std::runtime_error(fmt::format(format, first, rest...)) {}
};

/// Bytes or text that are not what they should be.
class FormatError : public Error {
  using Error::Error;
};

/// A value of the wrong kind, or a member that a type does not have.
class TypeError : public Error {
  using Error::Error;
};

/// Marks an exception whose report has been made or counted already: Log::Exception writes nothing for it.
class AlreadyLogged {
 public:
  virtual ~AlreadyLogged() = default;
};

/// The use of a handle that is empty, or whose object has been destroyed.
class DeadObjectError : public Error {
  using Error::Error;
};

}  // namespace engine

// Secrets that are remembered between runs, in a file that only its owner can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A change is written at once; false says that it could not be. Main thread only.
class Credentials {
 public:
  static std::optional<std::string> Find(std::string_view key);
  static bool Set(std::string_view key, std::string_view secret);
  static bool Remove(std::string_view key);
};

}  // namespace engine

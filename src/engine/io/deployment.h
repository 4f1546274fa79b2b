// Settings that differ from one deployment to the next and stay out of the code: keys, hosts, the trust file.
#pragma once

#include "engine/io/files.h"

namespace engine {

/// The host fills them before the first scene. Main thread only: hand a worker the values that it needs.
class Deployment {
 public:
  /// A PEM file of the authorities to trust, in place of the system's.
  static constexpr std::string_view kTrustFile = "tls.trustFile";

  static std::string Get(std::string_view key, std::string_view fallback = {});
  static void Set(std::string_view key, std::string_view value);
  /// Reads lines of "key = value"; blank lines and those that start with "#" are skipped. Throws an Error that names
  /// the file and line, and then sets nothing.
  static void Load(const Path& file);
};

}  // namespace engine

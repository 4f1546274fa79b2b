// A loopback port where nothing listens and nobody else can start to: connecting to it is refused at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

/// Holds the port bound, without listening, for its lifetime. A stopped server would free its port for any other
/// test's server to take, so a test that needs an unreachable address asks for one of these.
class RefusingPort {
 public:
  RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  ~RefusingPort();

  uint16_t Port() const { return m_port; }
  /// "http://127.0.0.1:<port><path>".
  std::string Url(std::string_view path = {}) const;

 private:
  int m_socket = -1;
  uint16_t m_port = 0;
};

}  // namespace support

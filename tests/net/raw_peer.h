// The other end of a TCP connection, played byte by byte from the test's own thread.
#pragma once

#include "net/prelude.h"

namespace net {

/// Listens on a free loopback port. A wait of more than 20 s throws.
class RawPeer {
 public:
  RawPeer();
  RawPeer(const RawPeer&) = delete;
  ~RawPeer();

  uint16_t Port() const { return m_port; }
  std::string Url(std::string_view rest = "/") const { return fmt::format("http://127.0.0.1:{}{}", m_port, rest); }

  /// Takes the next connection in place of the current one.
  void Accept();
  bool HasCaller(int waitMilliseconds = 0) const;
  /// Fewer when the client closes first.
  std::string Read(size_t count);
  /// Accepts, and reads up to the first empty line.
  std::string AcceptRequest();
  void Write(std::string_view bytes);
  void HangUp();
  /// Hangs up with a reset, as a peer that drops the connection does, rather than with an orderly close.
  void Reset();
  /// The caller's own port.
  uint16_t CallerPort() const;
  /// One whole HTTP exchange; gives the request's head.
  std::string Serve(std::string_view response);

  /// Fills the queue of waiting connections, so that further connects get no answer until Accept makes room.
  void Clog();
  /// From now on connects are refused.
  void Refuse();

 private:
  int m_listener;
  int m_connection = -1;
  std::vector<int> m_cloggers;
  uint16_t m_port = 0;
};

/// Bytes from hexadecimal digits; blanks are for the reader.
std::string Hex(std::string_view digits);

}  // namespace net

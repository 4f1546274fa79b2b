// A blocking TCP client that any thread can close.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/prelude.h"

namespace net {

class SocketError : public Error {
  using Error::Error;
};

class ConnectTimeOutError : public SocketError {
 public:
  ConnectTimeOutError() : SocketError("Connection TimeOut") {}
};

enum class IpFamily { Any, V4, V6 };

/// Maps a host to the address to connect to, "&" and a family word; "ipv6" selects IPv6 and any other IPv4.
using AddressHook = std::function<std::string(const std::string& host)>;

struct TcpTarget {
  std::string host;  ///< A name or a numeric address.
  IpFamily family = IpFamily::V4;

  /// Without a hook, the host over IPv4. Throws FormatError when the hook's answer has no "&".
  static TcpTarget Map(const AddressHook& hook, const std::string& host);
};

/// Serves one connection. One thread may send while another receives; failures are thrown as SocketError.
class TcpConnection {
 public:
  TcpConnection();
  ~TcpConnection();

  /// The time-out covers the name look-up too, and is the machine's time: the caller is blocked, so no frame passes.
  /// After a failure the socket is closed, and cannot connect late.
  void Connect(const TcpTarget& target, uint32_t port, std::chrono::milliseconds timeOut);
  bool IsConnected() const;

  void Send(ByteView bytes);
  /// Waits for some bytes; 0 when either side has closed.
  size_t Receive(std::span<uint8_t> buffer);

  /// Wakes whoever is blocked in this connection. Gives why shutting it down failed, if it did.
  std::optional<std::string> Close();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace net

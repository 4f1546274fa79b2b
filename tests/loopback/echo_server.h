// A TCP peer on a free loopback port that sends back what its first caller sends.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

namespace support {

class EchoServer {
 public:
  /// Echoes the first `size` bytes of the first connection.
  explicit EchoServer(size_t size);
  /// Does not wait for a caller that never came.
  ~EchoServer();

  uint16_t Port() const { return m_acceptor.local_endpoint().port(); }

 private:
  asio::io_context m_io;
  asio::ip::tcp::acceptor m_acceptor{m_io, {asio::ip::address_v4::loopback(), 0}};
  std::jthread m_thread;
};

}  // namespace support

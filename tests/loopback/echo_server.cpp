/*
 * Serves one caller on a thread of its own: it reads `size` bytes, then writes them back.
 */
#include "tests/loopback/echo_server.h"

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <vector>

namespace support {

using asio::ip::tcp;

EchoServer::EchoServer(size_t size)
    : m_thread([this, size] {
        asio::error_code error;
        tcp::socket peer = m_acceptor.accept(error);
        std::vector<char> bytes(size);
        asio::read(peer, asio::buffer(bytes), error);
        if (!error) asio::write(peer, asio::buffer(bytes), error);
      }) {}

EchoServer::~EchoServer() {
  // Connecting wakes a thread that still blocks in `accept`; without this the join of `m_thread`
  // would hang. The socket closes at once, which ends a read too.
  asio::io_context io;
  asio::error_code ignored;
  tcp::socket(io).connect(m_acceptor.local_endpoint(), ignored);
}

}  // namespace support

/*
 * Binds a socket to a loopback port that the system picks and never calls listen, so the port
 * stays taken and connections to it are refused.
 */
#include "tests/support/refusing_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace support {

RefusingPort::RefusingPort() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Without SO_REUSEADDR, no other socket may bind the port while this one holds it.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  // Port 0 asks for a free port, and getsockname then writes the chosen one into the address.
  if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed here.
    if (m_socket >= 0) close(m_socket);
    throw engine::Error("Cannot hold a loopback port");
  }
  m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(m_socket); }

std::string RefusingPort::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

}  // namespace support

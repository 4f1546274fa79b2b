#include "tests/net/raw_peer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"

namespace net {
namespace {

constexpr int kPatienceMilliseconds = 20'000;

sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

bool IsReadable(int descriptor, int milliseconds) {
  pollfd wanted{descriptor, POLLIN};
  return poll(&wanted, 1, milliseconds) == 1;
}

void Check(bool succeeded, const char* action) {
  if (!succeeded) throw Error("The test's peer cannot {}", action);
}

}  // namespace

RawPeer::RawPeer() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  Check(bind(m_listener, any, size) == 0 && listen(m_listener, 8) == 0 && getsockname(m_listener, any, &size) == 0,
        "listen");
  m_port = ntohs(address.sin_port);
}

RawPeer::~RawPeer() {
  HangUp();
  close(m_listener);
  for (const int clogger : m_cloggers) close(clogger);
}

void RawPeer::Accept() {
  HangUp();
  Check(HasCaller(kPatienceMilliseconds), "find a caller");
  m_connection = accept(m_listener, nullptr, nullptr);
  const int on = 1;
  setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool RawPeer::HasCaller(int waitMilliseconds) const { return IsReadable(m_listener, waitMilliseconds); }

std::string RawPeer::Read(size_t count) {
  std::string bytes(count, '\0');
  Check(IsReadable(m_connection, kPatienceMilliseconds), "read");
  bytes.resize(std::max<ssize_t>(0, recv(m_connection, bytes.data(), count, MSG_WAITALL)));
  return bytes;
}

std::string RawPeer::AcceptRequest() {
  Accept();
  std::string head;
  while (!head.ends_with("\r\n\r\n")) {
    const std::string byte = Read(1);
    Check(!byte.empty(), "read a whole request");
    head += byte;
  }
  return head;
}

void RawPeer::Write(std::string_view bytes) {
  Check(send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "write");
}

void RawPeer::HangUp() {
  if (m_connection >= 0) close(std::exchange(m_connection, -1));
}

void RawPeer::Reset() {
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  Check(setsockopt(m_connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt) == 0, "reset");
  HangUp();
}

uint16_t RawPeer::CallerPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  Check(getpeername(m_connection, reinterpret_cast<sockaddr*>(&address), &size) == 0, "name its caller");
  return ntohs(address.sin_port);
}

std::string RawPeer::Serve(std::string_view response) {
  std::string request = AcceptRequest();
  Write(response);
  HangUp();
  return request;
}

void RawPeer::Clog() {
  const sockaddr_in address = Loopback(m_port);
  m_cloggers.push_back(socket(AF_INET, SOCK_STREAM, 0));
  Check(listen(m_listener, 0) == 0 &&
            connect(m_cloggers.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
        "clog");
}

void RawPeer::Refuse() { shutdown(m_listener, SHUT_RDWR); }

std::string Hex(std::string_view digits) { return std::string(AsText(FromHex(Replace(digits, " ", "")))); }

}  // namespace net

#include "net/socket/tcp_connection.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <mutex>

#include "engine/core/text/strings.h"
#include "engine/scene/work/left_behind.h"

namespace net {
namespace {

using asio::ip::tcp;
using Deadline = std::chrono::steady_clock::time_point;

constexpr char kClosedText[] = "the connection was closed";

std::vector<tcp::endpoint> LookUp(const TcpTarget& target, uint16_t port) {
  asio::io_context context;
  asio::error_code error;
  std::vector<tcp::endpoint> endpoints;
  const auto flags = tcp::resolver::numeric_service;
  for (const auto& entry : tcp::resolver(context).resolve(target.host, std::to_string(port), flags, error)) {
    const IpFamily family = entry.endpoint().address().is_v6() ? IpFamily::V6 : IpFamily::V4;
    if (target.family == IpFamily::Any || target.family == family) endpoints.push_back(entry.endpoint());
  }
  if (endpoints.empty()) throw SocketError("{} has no address that can be used", target.host);
  return endpoints;
}

/// The system's look-up cannot be interrupted, so it gets a thread that may be left behind.
std::vector<tcp::endpoint> LookUpUntil(const TcpTarget& target, uint16_t port, Deadline deadline,
                                       const std::atomic<bool>& closed) {
  if (target.host.empty()) throw SocketError("no host to connect to");
  asio::error_code notNumeric;
  asio::ip::make_address(target.host, notNumeric);
  if (!notNumeric) return LookUp(target, port);

  auto endpoints = RunUnlessGivenUp([target, port] { return LookUp(target, port); },
                                    [&] { return closed || std::chrono::steady_clock::now() >= deadline; });
  if (endpoints) return *std::move(endpoints);
  if (closed) throw SocketError(kClosedText);
  throw ConnectTimeOutError();
}

}  // namespace

TcpTarget TcpTarget::Map(const AddressHook& hook, const std::string& host) {
  if (!hook) return {host};
  const std::string answer = hook(host);
  const std::vector<std::string> parts = Split(answer, "&");
  if (parts.size() < 2) throw FormatError("the address \"{}\" names no family", answer);
  return {parts[0], parts[1] == "ipv6" ? IpFamily::V6 : IpFamily::V4};
}

/// Close only shuts the socket down; the descriptor goes with the object, when no thread can still be using it.
struct TcpConnection::State {
  asio::io_context context;
  tcp::socket socket{context};
  std::mutex mutex;  ///< Orders Close against the end of Connect.
  std::atomic<bool> connected = false;
  std::atomic<bool> closed = false;
};

TcpConnection::TcpConnection() : m_state(std::make_unique<State>()) {}
TcpConnection::~TcpConnection() = default;

void TcpConnection::Connect(const TcpTarget& target, uint32_t port, std::chrono::milliseconds timeOut) {
  if (port > UINT16_MAX) throw SocketError("{} is no port", port);
  const Deadline deadline = std::chrono::steady_clock::now() + timeOut;
  const auto outcome = std::make_shared<std::optional<asio::error_code>>();
  asio::async_connect(m_state->socket, LookUpUntil(target, port, deadline, m_state->closed),
                      [outcome](asio::error_code error, const tcp::endpoint&) { *outcome = error; });
  m_state->context.run_until(deadline);

  const std::lock_guard lock(m_state->mutex);
  m_state->connected = !m_state->closed && *outcome == asio::error_code();
  if (m_state->connected) return;
  asio::error_code ignored;
  m_state->socket.close(ignored);
  if (m_state->closed) throw SocketError(kClosedText);
  if (!*outcome) throw ConnectTimeOutError();
  throw SocketError((*outcome)->message());
}

bool TcpConnection::IsConnected() const { return m_state->connected; }

void TcpConnection::Send(ByteView bytes) {
  asio::error_code error;
  asio::write(m_state->socket, asio::buffer(bytes.data(), bytes.size()), error);
  if (error) throw SocketError(error.message());
}

size_t TcpConnection::Receive(std::span<uint8_t> buffer) {
  asio::error_code error;
  size_t count = 0;
  do {
    count = m_state->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
  } while (error == asio::error::interrupted);
  if (error && error != asio::error::eof) throw SocketError(error.message());
  return count;
}

std::optional<std::string> TcpConnection::Close() {
  const std::lock_guard lock(m_state->mutex);
  m_state->closed = true;
  m_state->context.stop();
  asio::error_code error;
  if (m_state->connected.exchange(false)) m_state->socket.shutdown(tcp::socket::shutdown_both, error);
  if (error) return error.message();
  return std::nullopt;
}

}  // namespace net

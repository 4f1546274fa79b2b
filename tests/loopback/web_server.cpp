/*
 * Runs an httplib server, plain or with TLS, on a thread of its own, from the constructor until
 * `Stop`.
 */
#include "tests/loopback/web_server.h"

#include "engine/core/error.h"

namespace support {
namespace {

std::unique_ptr<httplib::Server> MakeTlsServer(const std::string& certificate, const std::string& key) {
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -days 1 -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
      "-out '{}' -keyout '{}' 2>/dev/null",
      certificate, key);
  if (std::system(command.c_str()) != 0) throw engine::Error("Cannot make a certificate");
  return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

}  // namespace

// `m_folder` is declared before `m_server`, so it exists when the certificate is written into it.
WebServer::WebServer(const std::function<void(httplib::Server&)>& addRoutes, Security security)
    : m_security(security),
      m_server(security == Security::Tls ? MakeTlsServer(Certificate(), m_folder / "key.pem")
                                         : std::make_unique<httplib::Server>()) {
  addRoutes(*m_server);
  // Binding before the thread starts means that `m_port` is known once the constructor returns.
  m_port = m_server->bind_to_any_port("127.0.0.1");
  if (m_port < 0) throw engine::Error("No loopback port is free");
  m_server->set_keep_alive_max_count(1);  // An idle connection would hold up Stop for seconds.
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  while (!m_server->is_running()) std::this_thread::yield();
}

void WebServer::Stop() {
  m_server->stop();
  // The destructor calls `Stop` again after a test has done so; the thread can be joined just
  // once.
  if (m_thread.joinable()) m_thread.join();
}

std::string WebServer::Url(std::string_view path) const {
  return fmt::format("{}://127.0.0.1:{}{}", m_security == Security::Tls ? "https" : "http", m_port, path);
}

}  // namespace support

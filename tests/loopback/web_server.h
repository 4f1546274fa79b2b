// A real web server on a free loopback port.
#pragma once

#include <httplib.h>

#include <thread>

#include "tests/support/temp_folder.h"

namespace support {

class WebServer {
 public:
  enum class Security { Plain, Tls };

  /// `addRoutes` runs before the server starts; its handlers run on the server's threads.
  explicit WebServer(const std::function<void(httplib::Server&)>& addRoutes, Security security = Security::Plain);
  ~WebServer() { Stop(); }

  /// Waits for the handlers that are running; from then on connections are refused.
  void Stop();
  int Port() const { return m_port; }
  std::string Url(std::string_view path = {}) const;
  /// With TLS: the self-signed certificate, which is for 127.0.0.1 only.
  std::filesystem::path Certificate() const { return m_folder / "certificate.pem"; }

 private:
  TempFolder m_folder;
  Security m_security;
  std::unique_ptr<httplib::Server> m_server;
  int m_port = 0;
  std::thread m_thread;
};

}  // namespace support

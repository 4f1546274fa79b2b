// One HTTP or HTTPS port, with routes and fault switches. It closes the connection after every answer.
#pragma once

#include <map>

#include "standins/server/core/certificate.h"
#include "standins/server/core/event_loop.h"

namespace standins {

struct HttpFaults {
  int status = 0;      ///< Unless 0, the status of every answer; no route is asked.
  bool stall = false;  ///< Answers wait until this is switched off.
  bool drop = false;   ///< The connection closes between the header and the body.
  bool split = false;  ///< The body leaves in small chunks.
  bool junk = false;   ///< The body is neither Base64 nor hexadecimal; no route is asked.
};

struct HttpRequest {
  std::string method;
  std::string path;                            ///< Decoded.
  std::string query;                           ///< As it came.
  std::map<std::string, std::string> headers;  ///< Names are in lower case.
  std::string body;
  double time = 0;  ///< Clock::Real at its arrival.

  /// Percent-decoded, and empty when missing. A "+" stays: clients send raw Base64.
  std::string Parameter(std::string_view name) const;
  std::string Header(const std::string& lowerCaseName) const;
};

struct HttpReply {
  std::string body;
  int status = 200;
  std::string contentType = "text/plain";
  std::map<std::string, std::string> headers;
  /// If set, how many bytes of the body may have left after so many seconds. It is asked again and again, off the loop.
  std::function<size_t(double seconds)> pace;
};

/// Any thread may call these; handlers run on the loop. A handler that throws answers 400.
class HttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  /// Port 0 takes a free one. With a certificate it speaks TLS.
  HttpServer(EventLoop& loop, const std::string& address, uint16_t port, const Certificate* certificate = nullptr);
  ~HttpServer();

  uint16_t Port() const { return m_port; }
  /// "127.0.0.1:8080".
  std::string HostAndPort() const { return fmt::format("{}:{}", m_address, m_port); }
  std::string Url(std::string_view path = {}) const;

  /// For every method. A path that ends in "/" also takes all beneath it; the longest match wins.
  void Route(std::string path, Handler handler);

  void SetFaults(const HttpFaults& faults);
  /// The latest requests, oldest first, without their bodies.
  std::vector<HttpRequest> Requests() const;

  /// Waits for the answers under way, and takes no more. Not from the loop.
  void Stop();

 private:
  struct State;

  std::unique_ptr<State> m_state;
  std::string m_address;
  uint16_t m_port = 0;
  bool m_secure;
};

}  // namespace standins

// One exchange with a web server, on the caller's thread. Game code uses WebRequest, which runs one in the background.
#pragma once

#include <atomic>
#include <map>
#include <vector>

#include "engine/io/files.h"

namespace engine {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// Signs a request with a key pair, as object stores ask: signature version 4.
struct WebSigner {
  std::string scope;  ///< "<provider>:<header prefix>:<region>:<service>"; empty for no signature.
  std::string keyId;
  std::string secret;
};

struct WebQuery {
  std::string url;     ///< http, https, or whatever Folders::FileAt knows.
  double timeout = 0;  ///< Seconds for the whole exchange. With 0, only a stalled one is given up.
  std::string method = "GET";
  TextPairs headers;
  Bytes body;
  size_t sizeLimit = size_t{64} << 20;  ///< A longer answer is a network error.
  bool http10 = false;
  WebSigner signer;

  /// A POST of "application/x-www-form-urlencoded".
  static WebQuery Form(std::string url, const TextPairs& fields, double timeout = 0);
};

enum class WebOutcome {
  Success,
  NetworkError,  ///< No complete answer: name, connection, certificate, time-out, size, or a missing local file.
  HttpError,     ///< A complete answer with a status of 400 or more.
};

struct WebResponse {
  WebOutcome outcome = WebOutcome::NetworkError;
  int status = 0;     ///< 0 after a network error.
  std::string error;  ///< Empty on success. It never holds the query, which may be secret.
  bool timedOut = false;
  std::map<std::string, std::string> headers;  ///< Names are in lower case.
  Bytes body;

  bool Succeeded() const { return outcome == WebOutcome::Success; }
  /// The body as UTF-8, without a byte order mark.
  std::string Text() const;
};

/// Made on the main thread, where it reads the settings; after that any thread may use it. Certificates are always
/// validated, against Deployment::kTrustFile when that is set.
class WebTransfer {
 public:
  explicit WebTransfer(WebQuery query);
  WebTransfer(const WebTransfer&) = delete;
  ~WebTransfer();

  /// Blocks until the exchange ends. Call it once.
  WebResponse Run();
  /// Has Run end promptly, with a network error.
  void Abort();

  int64_t ReceivedBytes() const { return m_received; }
  /// 0 while it is not known.
  int64_t ExpectedBytes() const { return m_expected; }

 private:
  class Exchange;

  WebResponse ReadLocalFile();

  WebQuery m_query;
  std::optional<Path> m_localFile;
  std::string m_trustFile;
  std::string m_directHosts;
  void* m_driver;  ///< The library's multi handle, which Abort wakes.
  std::atomic<bool> m_aborted = false;
  std::atomic<int64_t> m_received = 0, m_expected = 0;
};

}  // namespace engine

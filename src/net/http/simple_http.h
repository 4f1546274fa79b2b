// One HTTP exchange on a thread of its own, polled for its result. Plain HTTP is spoken here; TLS goes to the engine.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/io/web_transfer.h"
#include "net/http/http_text.h"
#include "net/socket/tcp_connection.h"

namespace net {

/// The address hook of every plain HTTP connect. It is called on the exchange's thread.
AddressHook& HttpAddressHook();

/// Set the public fields before AsyncVisit; read them and the results only once it is done. Destroying it cancels it.
class CSimpleHttp {
 public:
  enum class ConnectionType { GET, POST };
  static constexpr int kMostRedirects = 5;

  ~CSimpleHttp();

  /// Blocks; throws Error when there is no answer, or an error status.
  static Bytes HttpGet(const std::string& address, const std::string& contentType);

  /// Returns at once. Call it once.
  void AsyncVisit(const std::string& address);
  /// A running exchange ends promptly, with an error.
  void CancelRequest();

  /// It never is when the server closed without a word; the caller's time-out deals with that.
  bool IsDone() const { return m_bIsDone; }
  bool IsRunning() const { return m_running; }
  /// Empty on success. It never holds the query.
  const std::string& GetError() const { return m_strError; }
  const HttpResponse& Response() const { return m_response; }
  std::string Text() const;

  ConnectionType Connection = ConnectionType::GET;
  std::string PostData;
  std::string Host;     ///< The "Host" header of plain HTTP; when empty, whatever is connected to.
  std::string DplusIP;  ///< Unless empty, plain HTTP connects here in place of the address's host.
  std::chrono::milliseconds ConnectTimeOut{3000};

 private:
  void asyncSendHttp(const std::string& address);
  /// Both give false when nothing was received.
  bool SyncVisit(std::string address);
  bool SyncVisit3(const std::string& address);
  std::string Exchange(const HttpAddress& address);
  std::string makeReqStr(const HttpAddress& address) const;
  WebQuery SecureQuery(const std::string& address) const;
  bool HasBody() const { return Connection == ConnectionType::POST && !PostData.empty(); }
  bool HasGoodStatus() const { return m_response.status / 100 == 2; }

  AddressHook m_addressHook;
  std::optional<WebTransfer> m_secureTransfer;
  std::mutex m_mutex;  ///< Orders a cancel against the making of a connection.
  std::optional<TcpConnection> m_sTcpClient;
  std::atomic<bool> m_bCancelAsync = false;

  HttpResponse m_response;
  std::string m_strError;
  std::atomic<bool> m_bIsDone = false;
  std::atomic<bool> m_running = false;
  std::thread m_worker;
};

}  // namespace net

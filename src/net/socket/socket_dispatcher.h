// The transport to the game server: one TCP connection, made directly or else through each proxy in turn.
#pragma once

#include <atomic>
#include <set>
#include <thread>

#include "net/socket/frames.h"
#include "net/socket/http_proxy.h"
#include "net/socket/tcp_connection.h"
#include "net/transport/dispatcher.h"

namespace net {

/// Connects and sends block the main thread. Each link has a reader thread that only fills the queues; it has ended
/// before another link is begun, so nothing of an old link can reach a new one.
class SocketDispatcher2 : public QueuedDispatcher {
 public:
  /// The address hook of all game-server transports.
  static AddressHook& GetIpAddrInfo();

  explicit SocketDispatcher2(std::string key, std::shared_ptr<IAesDec> aesDec = std::make_shared<AesDecDefault>(),
                             std::shared_ptr<IDataPack> dataPack = std::make_shared<DataPackDefault>(),
                             std::shared_ptr<ILogicDataPack> logicDataPack = std::make_shared<LogicDataPack>());
  ~SocketDispatcher2() override;

  /// Does nothing after a Close or a broken link: only ChangeConnect brings those back.
  bool Connect(const std::string& host, uint32_t port) override;
  bool Connect(const std::string&, const std::string&) override { return false; }
  void ChangeConnect(const std::string& host, uint32_t port, const std::string& intranetHost,
                     uint32_t intranetPort) override;
  void Close() override;
  /// Closes without a status event, and drops all that is queued.
  void CloseDirectly();
  bool IsConnect() const override { return m_socket && m_socket->IsConnected(); }

  /// An empty aim host stands for the current address.
  void SetProxyServerInfo(std::vector<ProxyInfo> proxies, const std::string& aimHost, int aimPort) override;
  bool IsProxy() const { return m_bProxy; }

  /// Holds for messages that arrive from now on.
  void AddNoLockMsgType(int msgType) override;
  bool IsNoLockMsg(int msgType) const;
  void ClearNoLockMsgType();

  const std::string& GetKey() const { return m_strKey; }
  /// How long each attempt may block.
  void SetConnectTimeOut(std::chrono::milliseconds timeOut) { m_connectTimeOut = timeOut; }

 private:
  enum class ConnectFailure { NotConnected = 1, Error = 2 };
  enum class CloseOrigin { ServerClosed = 1, Receive = 2, ListSend = 3, Send = 4 };

  int SendBytes(Bytes message, int msgType) override;
  int SendList(const RecordList& records, int msgType) override;
  int Send(Bytes message, int msgType, CloseOrigin origin);

  /// One attempt at the current address.
  std::optional<ConnectFailure> OpenLink();
  void FailOver(ConnectFailure failure);
  void SetProxy(bool useProxy, const std::string& host, uint32_t port);
  /// Closes the socket and waits for its reader. Gives why shutting the socket down failed, if it did.
  std::optional<std::string> DropLink();
  /// Reports a broken link, once; from either thread.
  void ExceptClose(CloseOrigin origin, const std::string& reason);

  void ReadLink();
  /// False when nothing more is to be read.
  bool ReceiveCallBack(ByteView received);
  bool ReadFrames(ByteView received);
  /// Judges the proxy's answer, up to and with its empty line.
  bool TakeProxyReply(ByteView reply);

  std::string Address() const;
  /// The current address and the proxies' aim, as failure texts end.
  std::string Route() const;

  const std::string m_strKey;
  const std::shared_ptr<IAesDec> m_aesDec;
  const std::shared_ptr<IDataPack> m_data;
  const std::shared_ptr<ILogicDataPack> m_logicData;
  std::chrono::milliseconds m_connectTimeOut{5000};
  std::vector<ProxyInfo> m_vcProxyInfo;
  size_t index_CurUsedProxpIp = 0;
  std::atomic<bool> m_bConnect = false;
  std::atomic<bool> m_bAlreadyClose = false;
  std::thread m_reader;
  ProxyReply m_proxyReply;  ///< The reader's.

  // The main thread changes these only while there is no reader.
  std::unique_ptr<TcpConnection> m_socket;
  std::unique_ptr<IProxy> m_proxy = std::make_unique<HttpProxy>();
  std::string m_strIp;  ///< The game server, or the proxy being tried.
  uint32_t m_iPort = 0;
  bool m_bProxy = false;

  mutable std::mutex m_mutex;  ///< Guards the three below.
  std::set<int> m_lisNoLockMsgType;
  std::string m_proxyAimIp;
  uint32_t m_iProxyAimPort = 0;
};

}  // namespace net

#include "net/socket/socket_dispatcher.h"

#include "engine/core/text/format.h"
#include "net/util/tools.h"

namespace net {
namespace {

constexpr size_t kReceiveBufferSize = 4096;
/// The reader queues up to `kMostQueued` messages before it waits for the main thread. The rest stay in the socket,
/// whose window then holds the server back; no server message is lost. This is the bound while a lock holds the
/// ordinary messages back: the reader goes on past the usual one, so that the lock-exempt messages behind them (the
/// link test, above all) are still read during a replay; it only keeps a server that floods the whole lock long from
/// growing the queue without end.
constexpr size_t kMostQueuedWhileLocked = 16384;

struct SocketHook {
  AddressHook hook;
};

}  // namespace

AddressHook& SocketDispatcher2::GetIpAddrInfo() { return Service<SocketHook>().hook; }

SocketDispatcher2::SocketDispatcher2(std::string key, std::shared_ptr<IAesDec> aesDec,
                                     std::shared_ptr<IDataPack> dataPack, std::shared_ptr<ILogicDataPack> logicDataPack)
    : m_strKey(std::move(key)),
      m_aesDec(std::move(aesDec)),
      m_data(std::move(dataPack)),
      m_logicData(std::move(logicDataPack)) {}

SocketDispatcher2::~SocketDispatcher2() { DropLink(); }

bool SocketDispatcher2::Connect(const std::string& host, uint32_t port) {
  if (m_bConnect) return true;
  m_strIp = host;
  m_iPort = port;
  Log::Info("SocketDispatcher Connect {}", Address());
  if (port > UINT16_MAX) Log::Info("SocketDispatcher m_iPort > 65535");
  if (const auto failure = OpenLink()) FailOver(*failure);
  return m_bConnect;
}

std::optional<SocketDispatcher2::ConnectFailure> SocketDispatcher2::OpenLink() {
  auto socket = std::make_unique<TcpConnection>();
  try {
    if (m_iPort > UINT16_MAX) throw FormatError("{} is no port", m_iPort);
    socket->Connect(TcpTarget::Map(GetIpAddrInfo(), m_strIp), m_iPort, m_connectTimeOut);
    if (m_bProxy) socket->Send(m_proxy->SendConnectInfo());
  } catch (const SocketError& error) {
    Log::Warning("SocketDispatcher ConnectCallback(){}", error.what());
    return ConnectFailure::NotConnected;
  } catch (const std::exception& error) {
    Log::Warning("SocketDispatcher Connect(){}", error.what());
    return ConnectFailure::Error;
  }
  if (!m_bProxy) m_queSocketExp.Push({kSocketLinkSuccess, Address() + ",Proxy Mode=False"});
  m_socket = std::move(socket);
  m_proxyReply.Clear();
  m_data->Reset();
  m_bConnect = true;
  m_bAlreadyClose = false;
  m_reader = std::thread(&SocketDispatcher2::ReadLink, this);
  return std::nullopt;
}

void SocketDispatcher2::FailOver(ConnectFailure failure) {
  Log::Info("SocketDispatcher Connect Error from={},m_bProxy={},index_CurUsedProxpIp={}", static_cast<int>(failure),
            ToText(m_bProxy), index_CurUsedProxpIp);
  if (m_bProxy) m_queSocketExp.Push({kSocketProxyNotLink, Address()});
  const size_t next = m_bProxy ? index_CurUsedProxpIp + 1 : 0;
  if (next >= m_vcProxyInfo.size()) {
    const auto text = fmt::format("SocketDispatcher Proxy={},connect fail,{}", ToText(m_bProxy), Route());
    return m_queSocketExp.Push({kSocketNotLink, SocketDetailInfo{text}});
  }

  index_CurUsedProxpIp = next;
  const ProxyInfo& proxy = m_vcProxyInfo[next];
  Log::Info("SocketDispatcher Connect index={} Proxp ip（Count={}）{}:{}", next + 1, m_vcProxyInfo.size(),
            proxy.szProxyIp, proxy.iProxyPort);
  SetProxy(true, proxy.szProxyIp, proxy.iProxyPort);
  m_proxy->Init();
  m_proxy->SetConnectInfo(m_proxyAimIp, static_cast<int>(m_iProxyAimPort));
  Connect(proxy.szProxyIp, proxy.iProxyPort);
}

void SocketDispatcher2::SetProxy(bool useProxy, const std::string& host, uint32_t port) {
  m_bProxy = useProxy;
  if (!useProxy) index_CurUsedProxpIp = 0;
  m_queSocketExp.Push({useProxy ? kSocketProxy : kSocketNormal, fmt::format("{}:{}", host, port)});
}

void SocketDispatcher2::SetProxyServerInfo(std::vector<ProxyInfo> proxies, const std::string& aimHost, int aimPort) {
  m_vcProxyInfo = std::move(proxies);
  if (!m_vcProxyInfo.empty()) Log::Info("SocketDispatcher SetProxy Count={}", m_vcProxyInfo.size());
  Log::Info("SocketDispatcher SetIntranetIP={}:{}", aimHost, aimPort);
  const std::lock_guard lock(m_mutex);
  m_proxyAimIp = aimHost.empty() ? m_strIp : aimHost;
  m_iProxyAimPort = aimHost.empty() ? m_iPort : aimPort;
}

void SocketDispatcher2::ChangeConnect(const std::string& host, uint32_t port, const std::string& intranetHost,
                                      uint32_t intranetPort) {
  if (m_bConnect) {
    DropLink();
    m_bConnect = false;
    CleanAllMsg();
  }
  SetProxyServerInfo(m_vcProxyInfo, intranetHost, static_cast<int>(intranetPort));
  SetProxy(false, m_strIp, m_iPort);
  Connect(host, port);
}

void SocketDispatcher2::Close() {
  if (!m_bConnect) return;
  Log::Info("SocketDispatcher Close()");
  if (const auto failure = DropLink()) Log::Warning("SocketDispatcher Close(){}", *failure);
  const auto text = fmt::format("SocketDispatcher close Proxy={},connect {}", ToText(m_bProxy), Route());
  m_queSocketExp.Push({kSocketClose, SocketDetailInfo{text}});
}

void SocketDispatcher2::CloseDirectly() {
  if (!m_bConnect) return;
  Log::Info("SocketDispatcher CloseDirectly");
  if (const auto failure = DropLink()) Log::Error("CloseDirectly Exception : {}", *failure);
  m_bConnect = false;
  CleanAllMsg();
}

std::optional<std::string> SocketDispatcher2::DropLink() {
  m_bAlreadyClose = true;
  std::optional<std::string> failure;
  if (m_socket) failure = m_socket->Close();
  if (m_reader.joinable()) m_reader.join();
  m_socket.reset();
  return failure;
}

void SocketDispatcher2::ExceptClose(CloseOrigin origin, const std::string& reason) {
  Log::Info("ExceptClose");
  if (m_bAlreadyClose.exchange(true)) return;
  m_socket->Close();
  const auto text = fmt::format("SocketDispatcher Exception close{},{},Proxy={},connect {}", static_cast<int>(origin),
                                reason, ToText(m_bProxy), Route());
  m_queSocketExp.Push({kSocketNotLink, SocketDetailInfo{text}});
}

int SocketDispatcher2::SendBytes(Bytes message, int msgType) {
  Log::Info("SocketDispatcher SendMsg() msgType={},m_strIp={},Proxy Mode={}", Tools::IntTo0xStr(msgType), Address(),
            ToText(m_bProxy));
  return Send(std::move(message), msgType, CloseOrigin::Send);
}

int SocketDispatcher2::SendList(const RecordList& records, int msgType) {
  return records.IsEmpty() ? kNotConnected : Send(records.Joined(), msgType, CloseOrigin::ListSend);
}

int SocketDispatcher2::Send(Bytes message, int msgType, CloseOrigin origin) {
  if (m_bAlreadyClose || !m_bConnect) return kNotConnected;
  m_logicData->Pack(message, msgType);
  const Bytes payload = m_aesDec->Encrypt(std::move(message));
  try {
    const Bytes frame = m_data->Pack(payload, m_aesDec->IsEnc());
    m_socket->Send(frame);
    return static_cast<int>(frame.size());
  } catch (const std::exception& error) {
    Log::Error("SocketDispatcher SendMsg() exception {}", static_cast<int>(origin));
    Log::Error("SocketDispatcher SendMsg(){}", error.what());
    ExceptClose(origin, error.what());
    return kSendFailed;
  }
}

void SocketDispatcher2::ReadLink() {
  std::array<uint8_t, kReceiveBufferSize> buffer;
  try {
    size_t count = 0;
    do {
      count = m_socket->Receive(buffer);
    } while (!m_bAlreadyClose && ReceiveCallBack(ByteView(buffer).first(count)));
  } catch (const SocketError& error) {
    if (m_bAlreadyClose) return;
    Log::Error("SocketDispatcher ReceiveCallBack() {}", error.what());
    ExceptClose(CloseOrigin::Receive, error.what());
  } catch (const std::exception& error) {
    Log::Error("SocketDispatcher ReceiveCallBack() exception 2");
    Log::Error("SocketDispatcher ReceiveCallBack(){} Connected:{}", error.what(), ToText(IsConnect()));
    ExceptClose(CloseOrigin::Receive, error.what());
  }
}

bool SocketDispatcher2::ReceiveCallBack(ByteView received) {
  if (received.empty()) {
    Log::Error("SocketDispatcher ReceiveCallBack() exception 1");
    ExceptClose(CloseOrigin::ServerClosed, "");
    return false;
  }
  if (m_bProxy && m_proxy->GetConnectStatus() == TunnelStatus::NotEstablished) {
    switch (m_proxyReply.Push(received)) {
      case ProxyReply::Progress::Incomplete:
        return true;
      case ProxyReply::Progress::TooLong:
        Log::Error("SocketDispatcher the proxy's answer has not ended in {} bytes", ProxyReply::kLongest);
        m_queSocketExp.Push({kSocketNotLink, SocketDetailInfo{"SocketDispatcher Proxy connect fail," + Route()}});
        return false;
      case ProxyReply::Progress::Complete:
        break;
    }
    if (!TakeProxyReply(m_proxyReply.Head())) return false;
    // What the server sent through the fresh tunnel in the same segment is its first frame.
    const Bytes rest = ToBytes(m_proxyReply.Rest());
    m_proxyReply.Clear();
    return rest.empty() || ReadFrames(rest);
  }
  return ReadFrames(received);
}

bool SocketDispatcher2::ReadFrames(ByteView received) {
  const bool broken = m_data->PushData(received) < 0;
  while (auto payload = m_data->GetData()) {
    Bytes message = m_aesDec->Decrypt(std::move(*payload));
    const int msgType = m_logicData->UnPack(message);
    MsgQueue& queue = IsNoLockMsg(msgType) ? m_queNoLockMsg : m_queMsg;
    queue.Push({msgType, std::move(message)});
    const bool held = &queue == &m_queMsg;
    queue.WaitForRoom([&] { return held && IsLocked() ? kMostQueuedWhileLocked : kMostQueued; }, m_bAlreadyClose);
  }
  if (broken) throw FormatError("the stream of frames is broken");
  return true;
}

bool SocketDispatcher2::TakeProxyReply(ByteView reply) {
  if (m_proxy->JudgeConnectInfoSuccess(reply) == TunnelStatus::NotEstablished) {
    m_queSocketExp.Push({kSocketNotLink, SocketDetailInfo{"SocketDispatcher Proxy connect fail," + Route()}});
    return false;
  }
  m_queSocketExp.Push({kSocketLinkSuccess, Address() + ",Proxy Mode=True"});
  return true;
}

void SocketDispatcher2::AddNoLockMsgType(int msgType) {
  const std::lock_guard lock(m_mutex);
  m_lisNoLockMsgType.insert(msgType);
}

bool SocketDispatcher2::IsNoLockMsg(int msgType) const {
  const std::lock_guard lock(m_mutex);
  return m_lisNoLockMsgType.contains(msgType);
}

void SocketDispatcher2::ClearNoLockMsgType() {
  const std::lock_guard lock(m_mutex);
  m_lisNoLockMsgType.clear();
}

std::string SocketDispatcher2::Address() const { return fmt::format("{}:{}", m_strIp, m_iPort); }

std::string SocketDispatcher2::Route() const {
  const std::lock_guard lock(m_mutex);
  return fmt::format("{},intranetIp {}:{}", Address(), m_proxyAimIp, m_iProxyAimPort);
}

}  // namespace net

#include "lua/socket/tcp.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <deque>

namespace lua {
namespace {

using asio::ip::tcp;

enum class EEvent { OpenSuccess = 1, RecvData, RecvClose, Close, Error };

struct EventData {
  EEvent e;
  Bytes data;
  int errorCode = 0;
};

struct TcpIds {
  uint32_t mTcpIdCounter = 0;
};

bool LooksNumeric(std::string_view address) {
  return address.find_first_not_of("0123456789.") == address.npos && std::ranges::count(address, '.') == 3;
}

}  // namespace

/// Never blocks, and needs no thread: its completions run when it is asked for an event.
class Tcp::Connection {
 public:
  Connection(const std::string& address, uint16_t port) {
    m_resolver.async_resolve(tcp::v4(), address, std::to_string(port), [this](asio::error_code error, auto endpoints) {
      if (!Failed(error)) Connect(endpoints);
    });
  }

  ~Connection() {
    asio::error_code ignored;
    m_io.restart();
    m_io.poll();  // What was accepted for sending gets its chance.
    m_socket.shutdown(tcp::socket::shutdown_both, ignored);
  }

  bool IsConnected() const { return m_connected; }

  void Send(Bytes bytes) {
    m_outgoing.push_back(std::move(bytes));
    if (m_outgoing.size() == 1) SendNext();
  }

  std::optional<EventData> NextEvent() {
    // A peer that sends faster than a script takes events is held back by its own window, not by our memory.
    if (m_connected && !m_receiving && mEventBuffer.size() < kMostEvents) Receive();
    m_io.restart();
    m_io.poll();
    if (mEventBuffer.empty()) return std::nullopt;
    EventData event = std::move(mEventBuffer.front());
    mEventBuffer.pop_front();
    return event;
  }

 private:
  static constexpr size_t kMostEvents = 64;

  bool Failed(asio::error_code error) {
    if (!error) return false;
    m_connected = false;
    mEventBuffer.push_back({error == asio::error::eof ? EEvent::RecvClose : EEvent::Error, {}, error.value()});
    return true;
  }

  void Connect(const tcp::resolver::results_type& endpoints) {
    asio::async_connect(m_socket, endpoints, [this](asio::error_code error, const tcp::endpoint&) {
      if (Failed(error)) return;
      m_connected = true;
      mEventBuffer.push_back({EEvent::OpenSuccess});
    });
  }

  void Receive() {
    m_receiving = true;
    m_socket.async_read_some(asio::buffer(mRecvBuffer), [this](asio::error_code error, size_t count) {
      m_receiving = false;
      if (!Failed(error)) mEventBuffer.push_back({EEvent::RecvData, ToBytes(std::span(mRecvBuffer).first(count))});
    });
  }

  void SendNext() {
    asio::async_write(m_socket, asio::buffer(m_outgoing.front()), [this](asio::error_code, size_t) {
      m_outgoing.pop_front();
      if (!m_outgoing.empty()) SendNext();
    });
  }

  std::array<uint8_t, 65536> mRecvBuffer;
  std::deque<Bytes> m_outgoing;
  std::deque<EventData> mEventBuffer;
  asio::io_context m_io;
  tcp::resolver m_resolver{m_io};
  tcp::socket m_socket{m_io};
  bool m_connected = false;
  bool m_receiving = false;
};

Tcp::Tcp(std::string address, uint16_t port, std::string name)
    : socketName(std::move(name)),
      mAddress(std::move(address)),
      mPort(port),
      mTcpId(Service<TcpIds>().mTcpIdCounter++) {
  asio::error_code error;
  if (LooksNumeric(mAddress)) asio::ip::make_address_v4(mAddress, error);
  if (error) throw FormatError("\"{}\" is not an address", mAddress);
}

Tcp::~Tcp() = default;

std::shared_ptr<Tcp> Tcp::Create(std::string address, uint16_t port, std::string name) {
  const std::shared_ptr<Tcp> created(new Tcp(std::move(address), port, std::move(name)));
  if (const auto manager = Manager::Instance()) manager->AddSocket(created);
  created->LogError("构造");
  return created;
}

void Tcp::Open() {
  if (!mDepraved) socket = std::make_unique<Connection>(mAddress, mPort);
}

bool Tcp::Send(Bytes bytes) {
  if (!IsAvailable()) {
    LogError("发送时未连接");
    return false;
  }
  socket->Send(std::move(bytes));
  return true;
}

bool Tcp::IsAvailable() const { return !mDepraved && socket && socket->IsConnected(); }

void Tcp::Update() {
  if (mDepraved) return DropCallbacks();
  const std::optional<EventData> event = socket ? socket->NextEvent() : std::nullopt;
  if (!event) return;
  // Each callback is called through a copy, since it may close the socket and so drop itself.
  switch (event->e) {
    case EEvent::OpenSuccess:
      LogError("连上了");
      if (const auto callback = onOpen) callback();
      break;
    case EEvent::RecvData:
      if (const auto callback = onRecv) callback(event->data);
      break;
    case EEvent::RecvClose:
      LogError("收到0字节");
      Close();
      break;
    case EEvent::Error:
      LogError(fmt::format("ErrorCode:{}", event->errorCode));
      if (const auto callback = onError) callback(event->errorCode);
      break;
    default:
      LogError("未知的EventType!");
  }
}

void Tcp::Close() {
  mDepraved = true;
  LogError("尝试Close");
  const auto closed = onClose;
  DropCallbacks();
  if (!socket) return;
  socket.reset();
  LogError("Closed");
  if (closed) closed();
}

void Tcp::DropCallbacks() {
  onOpen = onClose = nullptr;
  onError = nullptr;
  onRecv = nullptr;
}

void Tcp::LogError(std::string_view text) const {
  Log::Error("Tcp{}【{}:{}:{}】: {}", mTcpId, socketName, mAddress, mPort, text);
}

void Tcp::Describe(Type<Tcp>& type) {
  type.Static("New", &Tcp::Create)
      .Field("onOpen", &Tcp::onOpen)
      .Field("onClose", &Tcp::onClose)
      .Field("onError", &Tcp::onError)
      .Field("onRecv", &Tcp::onRecv)
      .Field("socketName", &Tcp::socketName)
      .Property("socket", [](Tcp& self) { return self.socket ? &self : nullptr; })
      .Method("GetTcpId", &Tcp::GetTcpId)
      .Method("Open", &Tcp::Open)
      .Method("Send", &Tcp::Send)
      .Method("IsDepraved", &Tcp::IsDepraved)
      .Method("IsAvailable", &Tcp::IsAvailable)
      .Method("Close", &Tcp::Close)
      .Method("Update", &Tcp::Update);
}

void Manager::OnUpdate() {
  std::erase_if(sockets, [](const auto& socket) { return socket->IsDepraved(); });
  const auto ticked = sockets;
  for (auto socket = ticked.rbegin(); socket != ticked.rend(); ++socket)
    Guarded("a Lua socket", [&] { (*socket)->Update(); });
}

void Manager::OnDestroy() {
  SingletonObject::OnDestroy();
  for (auto closing = std::exchange(sockets, {}); !closing.empty(); closing.pop_back()) {
    Guarded("a Lua socket", [&] { closing.back()->Close(); });
  }
}

}  // namespace lua

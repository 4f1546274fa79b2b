#include "lua/socket/tcp.h"

#include <sys/socket.h>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <mutex>

#include "engine/scene/work/left_behind.h"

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

std::vector<std::string> SystemLookUp(const std::string& host) {
  asio::io_context context;
  asio::error_code error;
  std::vector<std::string> addresses;
  for (const auto& entry : tcp::resolver(context).resolve(tcp::v4(), host, "", error)) {
    addresses.push_back(entry.endpoint().address().to_string());
  }
  return addresses;
}

}  // namespace

/// What the main thread and the socket's own thread share. That thread runs every completion, and alone touches the
/// asio socket; the main thread sends straight to the descriptor when nothing is queued before it, and posts the rest.
/// The socket's thread holds it while it runs, so a handler may use `this`; one that never ran goes with it.
struct Tcp::Connection {
  /// A peer that sends faster than a script takes events is held back by its own window, not by our memory.
  static constexpr size_t kMostEvents = 64;
  /// How long a close waits for what was accepted for sending.
  static constexpr auto kDrainTime = std::chrono::seconds(2);

  // The socket's thread.

  void Run(std::string host, uint16_t port, bool numeric,
           std::function<std::vector<std::string>(const std::string&)> lookUp) {
    // The look-up is left behind when the socket is closed, so that neither a close nor the app's end waits for it.
    const std::optional<std::vector<std::string>> addresses =
        numeric ? std::vector{host}
                : RunUnlessGivenUp([host, lookUp] { return lookUp(host); }, [this] { return closed.load(); });
    if (!addresses || closed) return;  // Closed during the look-up: nothing was opened.
    std::vector<tcp::endpoint> endpoints;
    asio::error_code error;
    for (const std::string& address : *addresses) {
      const auto ip = asio::ip::make_address_v4(address, error);
      if (!error) endpoints.emplace_back(ip, port);
    }
    // Until Close, so that a socket whose receiving has ended still takes what the main thread posts.
    work.emplace(io.get_executor());
    if (endpoints.empty()) {
      Queue({EEvent::Error, {}, static_cast<int>(asio::error::host_not_found)});
    } else {
      asio::async_connect(socket, endpoints,
                          [this](asio::error_code failure, const tcp::endpoint&) { Connected(failure); });
    }
    io.run();
  }

  void Connected(asio::error_code error) {
    if (error) return Queue({EEvent::Error, {}, error.value()});
    if (closing) return Finish();
    handle = socket.native_handle();
    connected = true;
    Queue({EEvent::OpenSuccess});
    Receive();
  }

  void Receive() {
    socket.async_read_some(asio::buffer(mRecvBuffer),
                           [this](asio::error_code error, size_t count) { Received(error, count); });
  }

  void Received(asio::error_code error, size_t count) {
    if (closing) return;
    if (error == asio::error::eof) return Queue({EEvent::RecvClose});
    if (error) return Queue({EEvent::Error, {}, error.value()});
    const std::lock_guard lock(mutex);
    mEventBuffer.push_back({EEvent::RecvData, ToBytes(std::span(mRecvBuffer).first(count))});
    receivePaused = mEventBuffer.size() >= kMostEvents;
    if (!receivePaused) Receive();
  }

  void SendNext() {
    const std::lock_guard lock(mutex);
    if (outgoing.empty()) return;
    asio::async_write(socket, asio::buffer(outgoing.front()), [this](asio::error_code error, size_t) { Sent(error); });
  }

  void Sent(asio::error_code error) {
    {
      const std::lock_guard lock(mutex);
      if (error) outgoing.clear();
      if (!outgoing.empty()) outgoing.pop_front();
    }
    if (closing && IsDrained()) return Finish();
    SendNext();
  }

  void BeginClose() {
    closing = true;
    if (IsDrained()) return Finish();
    drainTimer.expires_after(kDrainTime);
    drainTimer.async_wait([this](asio::error_code) { Finish(); });
  }

  /// Ends every wait, so that the socket's thread ends.
  void Finish() {
    asio::error_code ignored;
    work.reset();
    drainTimer.cancel();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  bool IsDrained() {
    const std::lock_guard lock(mutex);
    return outgoing.empty();
  }

  void Queue(EventData event) {
    const std::lock_guard lock(mutex);
    mEventBuffer.push_back(std::move(event));
  }

  // Main thread.

  bool Send(Bytes bytes) {
    const std::lock_guard lock(mutex);
    if (outgoing.empty()) {
      const ssize_t sent = ::send(handle, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (sent == static_cast<ssize_t>(bytes.size())) return false;
      if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
      bytes.erase(bytes.begin(), bytes.begin() + std::max<ssize_t>(sent, 0));
      asio::post(io, [this] { SendNext(); });
    }
    outgoing.push_back(std::move(bytes));
    return true;
  }

  std::optional<EventData> NextEvent() {
    const std::lock_guard lock(mutex);
    if (mEventBuffer.empty()) return std::nullopt;
    EventData event = std::move(mEventBuffer.front());
    mEventBuffer.pop_front();
    if (receivePaused && mEventBuffer.size() < kMostEvents) {
      receivePaused = false;
      asio::post(io, [this] { Receive(); });
    }
    return event;
  }

  void Close() {
    closed = true;
    connected = false;
    asio::post(io, [this] { BeginClose(); });
  }

  asio::io_context io;
  tcp::socket socket{io};
  asio::steady_timer drainTimer{io};
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::array<uint8_t, 65536> mRecvBuffer;
  std::atomic<bool> connected = false;
  std::atomic<bool> closed = false;
  bool closing = false;  ///< The socket's thread.
  int handle = -1;       ///< Set before `connected`.

  std::mutex mutex;  ///< Guards the three below.
  std::deque<EventData> mEventBuffer;
  std::deque<Bytes> outgoing;  ///< Its front is being written.
  bool receivePaused = false;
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

Tcp::~Tcp() {
  if (socket) socket->Close();
}

std::shared_ptr<Tcp> Tcp::Create(std::string address, uint16_t port, std::string name) {
  const std::shared_ptr<Tcp> created(new Tcp(std::move(address), port, std::move(name)));
  if (const auto manager = Manager::Instance()) manager->AddSocket(created);
  created->LogError("构造");
  return created;
}

void Tcp::Open() {
  if (mDepraved || socket) return;
  socket = std::make_shared<Connection>();
  const auto lookUp = Service<TcpLookUp>().lookUp ? Service<TcpLookUp>().lookUp : SystemLookUp;
  RunOnOwnThread([connection = socket, address = mAddress, port = mPort, numeric = LooksNumeric(mAddress), lookUp] {
    connection->Run(address, port, numeric, lookUp);
  });
}

bool Tcp::Send(Bytes bytes) {
  if (!IsAvailable()) {
    LogError("发送时未连接");
    return false;
  }
  return socket->Send(std::move(bytes));
}

bool Tcp::IsAvailable() const { return !mDepraved && socket && socket->connected; }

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
  std::exchange(socket, nullptr)->Close();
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

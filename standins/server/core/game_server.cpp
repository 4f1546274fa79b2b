/*
 * Accepts TCP clients on several ports, cuts their byte streams into messages and passes these to
 * handlers by type. A Door accepts a socket, State::Admit wraps it in a Connection, and that keeps
 * one read going and at most one write. Everything in State is used on the loop's thread; the
 * public methods get there through Call. Pending socket operations hold a shared pointer to their
 * Connection, so it lives until the last of them has finished.
 */
#include "standins/server/core/game_server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <list>
#include <map>

#include "net/socket/frames.h"

namespace standins {
namespace {

using asio::ip::tcp;

/// A client that lets this much pile up is not reading.
constexpr size_t kLargestBacklog = size_t{8} << 20;
constexpr std::string_view kJunk = "this is no frame";

}  // namespace

/// A port that stays reserved while it refuses.
class GameServer::Door {
 public:
  Door(asio::io_context& context, const tcp::endpoint& endpoint, std::function<void(tcp::socket)> admit)
      : m_acceptor(context), m_endpoint(endpoint), m_admit(std::move(admit)) {
    SetListening(true);
  }

  uint16_t Port() const { return m_port; }

  // Reopens the socket either way. Bound but not listening, it holds the port while the system
  // refuses connections.
  void SetListening(bool listening) {
    if (listening == m_listening) return;
    m_listening = listening;
    m_acceptor.close();
    m_acceptor.open(m_endpoint.protocol());
    m_acceptor.set_option(tcp::acceptor::reuse_address(true));
    asio::error_code error;
    if (m_acceptor.bind(m_endpoint, error)) {
      throw Error("cannot listen on {}:{}: {}", m_endpoint.address().to_string(), m_endpoint.port(), error.message());
    }
    // A request for port 0 is replaced by the port actually given, so a later reopening binds the
    // same one.
    m_endpoint = m_acceptor.local_endpoint();
    m_port = m_endpoint.port();
    if (!listening) return;
    m_acceptor.listen();
    Accept();
  }

 private:
  void Accept() {
    m_acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      // Closing the acceptor ends the pending accept with this error. SetListening starts a new
      // chain itself when it listens again, so going on here would leave two.
      if (error == asio::error::operation_aborted) return;
      if (m_listening) Accept();
      if (!error) m_admit(std::move(socket));
    });
  }

  tcp::acceptor m_acceptor;
  tcp::endpoint m_endpoint;
  std::function<void(tcp::socket)> m_admit;
  std::atomic<uint16_t> m_port = 0;
  bool m_listening = false;
};

struct GameServer::State {
  std::map<int, Handler> handlers;
  std::vector<std::function<void(Link&)>> closeListeners;
  std::vector<std::shared_ptr<Link>> links;
  std::map<int, int> received;
  GameFaults faults;
  asio::ip::address address;
  std::optional<Door> publicDoor, intranetDoor;
  // A list never moves its elements, which matters because a pending accept keeps a pointer to its
  // Door.
  std::list<Door> furtherDoors;

  void Admit(tcp::socket socket);
};

class GameServer::Connection : public Link {
 public:
  Connection(State& server, tcp::socket socket) : m_server(server), m_socket(std::move(socket)) {
    asio::error_code ignored;
    m_port = m_socket.local_endpoint(ignored).port();
    // Proxied clients come in by the intranet port, and handlers see them as if they had used the
    // public one.
    if (m_port == server.intranetDoor->Port()) m_port = server.publicDoor->Port();
    m_socket.set_option(tcp::no_delay(true), ignored);
  }

  bool IsOpen() const override { return m_open; }
  uint16_t Port() const override { return m_port; }
  size_t Backlog() const override { return m_backlog.size() + m_writing.size(); }

  void SendBytes(int msgType, Bytes message) override {
    if (!m_open) return;
    LogicDataPack().Pack(message, msgType);
    Append(m_backlog, m_server.faults.junk ? ToBytes(kJunk) : m_frames.Pack(message, false));
    // Counts what waits behind the current write. Beyond 8 MiB the link is cut without sending the
    // rest.
    if (m_backlog.size() > kLargestBacklog) return Abort();
    // A write under way picks up the backlog by itself when it ends; starting a second would mix
    // up the bytes.
    if (m_writing.empty()) Write();
  }

  void Close() override {
    // Only the first call gets past this line, so listeners hear of the link once, however many
    // errors follow.
    if (!std::exchange(m_open, false)) return;
    // Posting keeps listeners from running inside the caller's Send or Close, and `self` keeps the
    // link alive until they have run.
    asio::post(m_socket.get_executor(), [this, self = shared_from_this()] {
      for (const auto& listener : m_server.closeListeners) Guarded("a link's end", [&] { listener(*this); });
    });
    std::erase(m_server.links, shared_from_this());
    // With nothing being written, this either starts on the backlog or ends the socket. Otherwise
    // the running write gets there later.
    if (m_writing.empty()) Write();
  }

  /// Handles what a stall held back.
  void Resume() {
    ClosingOnError([&] {
      // The list is emptied before the handlers run. Messages go straight to Dispatch because
      // Handle has already counted them, and if one handler closes the link, the remaining
      // messages are skipped.
      for (auto& [msgType, message] : std::exchange(m_held, {})) Dispatch(msgType, message);
    });
  }

  void Read() {
    m_socket.async_read_some(asio::buffer(m_buffer),
                             [this, self = shared_from_this()](asio::error_code error, size_t count) {
                               if (error) return Close();
                               // A closed link goes on reading but discards the bytes, until the
                               // socket closes and the error above ends the chain.
                               if (m_open) Take(ByteView(m_buffer).first(count));
                               Read();
                             });
  }

 private:
  void Take(ByteView bytes) {
    ClosingOnError([&] {
      // Complete messages ahead of the broken spot are still handled; the error is raised after
      // them.
      const bool broken = m_frames.PushData(bytes) < 0;
      while (const auto message = m_frames.GetData()) Handle(*message);
      if (broken) throw FormatError("the stream of frames is broken");
    });
  }

  // Uses Close rather than Abort, so replies sent before the error still leave.
  void ClosingOnError(const std::function<void()>& handling) {
    try {
      handling();
    } catch (const std::exception& error) {
      Log::Warning("The game server closes a link: {}", error.what());
      Close();
    }
  }

  void Handle(ByteView message) {
    if (!m_open) return;
    const int msgType = LogicDataPack().UnPack(message);
    // Counted before the faults apply, so dropped and held messages show up in Received.
    ++m_server.received[msgType];
    if (m_server.faults.drop) return Abort();
    // The view does not own its bytes, so a copy has to wait for Resume.
    if (m_server.faults.stall) return void(m_held.emplace_back(msgType, Bytes(message.begin(), message.end())));
    Dispatch(msgType, message);
  }

  void Dispatch(int msgType, ByteView message) {
    if (!m_open) return;
    const auto handler = m_server.handlers.find(msgType);
    if (handler != m_server.handlers.end()) handler->second(*this, message);
  }

  /// Keeps one write going while there is something to send; after the last one of a closed link, ends the socket.
  void Write() {
    if (m_writing.empty()) m_writing.swap(m_backlog);
    if (m_writing.empty()) return m_open ? void() : Abort();
    // One call may send less than it was given, so the handler erases `count` bytes and writes
    // again. When split, a frame of 3 bytes takes three writes.
    m_socket.async_write_some(asio::buffer(m_writing, m_server.faults.split ? 1 : m_writing.size()),
                              [this, self = shared_from_this()](asio::error_code error, size_t count) {
                                if (error) return Abort();
                                m_writing.erase(m_writing.begin(), m_writing.begin() + count);
                                Write();
                              });
  }

  // Closing the socket makes its pending operations finish with an error, which releases their
  // hold on the link. On a link already closed, the call to Close does nothing.
  void Abort() {
    asio::error_code ignored;
    m_socket.close(ignored);
    Close();
  }

  State& m_server;
  tcp::socket m_socket;
  DataPackDefault m_frames;
  std::array<uint8_t, 4096> m_buffer;
  Bytes m_writing;  ///< Not empty exactly while a write is under way.
  Bytes m_backlog;
  std::vector<std::pair<int, Bytes>> m_held;  ///< During a stall.
  uint16_t m_port = 0;
  bool m_open = true;
};

void GameServer::State::Admit(tcp::socket socket) {
  const auto link = std::make_shared<Connection>(*this, std::move(socket));
  links.push_back(link);
  link->Read();
}

GameServer::GameServer(EventLoop& loop, const std::string& address, uint16_t port, uint16_t intranetPort)
    : m_loop(loop) {
  asio::error_code error;
  const auto ip = asio::ip::make_address(address, error);
  if (error) throw Error("{} is no IP address", address);
  // Both doors open within one job on the loop, so no client is admitted before the two ports that
  // Connection compares exist. A failure to bind is thrown here, to the caller.
  m_state = loop.Call([&] {
    auto state = std::make_unique<State>();
    // The raw pointer stays valid when the unique_ptr is handed out, since the State itself does
    // not move.
    const auto admit = std::bind_front(&State::Admit, state.get());
    state->address = ip;
    state->publicDoor.emplace(loop.Context(), tcp::endpoint(ip, port), admit);
    state->intranetDoor.emplace(loop.Context(), tcp::endpoint(ip, intranetPort), admit);
    return state;
  });
}

// The thread has to end before the state goes, because its handlers use that state.
GameServer::~GameServer() { m_loop.Stop(); }

uint16_t GameServer::Port() const { return m_state->publicDoor->Port(); }
uint16_t GameServer::IntranetPort() const { return m_state->intranetDoor->Port(); }

uint16_t GameServer::AddPort(uint16_t port) {
  return m_loop.Call([&] {
    const auto admit = std::bind_front(&State::Admit, m_state.get());
    return m_state->furtherDoors.emplace_back(m_loop.Context(), tcp::endpoint(m_state->address, port), admit).Port();
  });
}

void GameServer::On(int msgType, Handler handler) {
  m_loop.Call([&] { m_state->handlers[msgType] = std::move(handler); });
}

void GameServer::OnClosed(std::function<void(Link&)> listener) {
  m_loop.Call([&] { m_state->closeListeners.push_back(std::move(listener)); });
}

void GameServer::SetFaults(const GameFaults& faults) {
  m_loop.Call([&] {
    m_state->faults = faults;
    // Intranet and further ports keep listening, and links already open are left alone.
    m_state->publicDoor->SetListening(!faults.refuse);
    if (faults.stall) return;
    // Loops over a copy, because a handler run by Resume may close links and so erase them from
    // the original.
    for (const auto& link : std::vector(m_state->links)) static_cast<Connection&>(*link).Resume();
  });
}

std::vector<std::shared_ptr<Link>> GameServer::Links() {
  return m_loop.Call([&] { return m_state->links; });
}

int GameServer::Received(int msgType) {
  return m_loop.Call([&] { return m_state->received[msgType]; });
}

}  // namespace standins

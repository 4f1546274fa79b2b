// The game server's frame layer: it takes connections, cuts frames, and hands each message to the handler of its type.
#pragma once

#include "net/records/xconvert.h"
#include "standins/server/core/event_loop.h"

namespace standins {

struct GameFaults {
  bool refuse = false;  ///< The public port refuses new connections; the intranet port still takes them.
  bool stall = false;   ///< Messages are read, and held back until the stall ends, as on a link that has stopped.
  bool drop = false;    ///< A client that sends a message is cut off.
  bool split = false;   ///< Frames leave a byte at a time.
  bool junk = false;    ///< Bytes that are no frame leave in place of each frame.
};

/// One client's connection; on the loop only. It may be kept after it has closed, and then sends nothing.
class Link : public std::enable_shared_from_this<Link> {
 public:
  virtual ~Link() = default;

  /// Sends the records back to back as one message. The first starts with a MsgHeadDef, which is filled in here.
  void Send(int msgType, const Record auto&... records) { SendBytes(msgType, XConvert::ToByte(records...)); }
  virtual void SendBytes(int msgType, Bytes message) = 0;
  /// Takes no more messages, and closes once what was sent has left.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  /// The port that the client asked for; through a proxy, the main one.
  virtual uint16_t Port() const = 0;
  /// Bytes sent that have not yet left for the socket.
  virtual size_t Backlog() const = 0;
};

/// Any thread may call these; handlers run on the loop. A broken stream, or a handler that throws, closes that link.
class GameServer {
 public:
  /// `message` starts with its header.
  using Handler = std::function<void(Link& link, ByteView message)>;

  /// Port 0 takes a free one. Destroying the server stops the loop.
  GameServer(EventLoop& loop, const std::string& address, uint16_t port, uint16_t intranetPort);
  ~GameServer();

  uint16_t Port() const;
  /// The same server as proxies reach it.
  uint16_t IntranetPort() const;
  /// Listens on one more port, and gives it. A client names no game or room, so each has a port of its own.
  uint16_t AddPort(uint16_t port = 0);

  /// Replaces the type's handler. A type without one is ignored.
  void On(int msgType, Handler handler);
  /// Adds a listener. It hears of each link once, and never from inside a Send or Close.
  void OnClosed(std::function<void(Link&)> listener);

  void SetFaults(const GameFaults& faults);
  /// The open links, oldest first.
  std::vector<std::shared_ptr<Link>> Links();
  /// How many messages of a type have arrived, handled or not.
  int Received(int msgType);

 private:
  class Connection;
  class Door;
  struct State;

  EventLoop& m_loop;
  std::unique_ptr<State> m_state;
};

}  // namespace standins

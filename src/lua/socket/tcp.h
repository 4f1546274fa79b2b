// Raw TCP sockets for scripts, and the component that ticks them.
#pragma once

#include "framework/common/singleton.h"
#include "lua/prelude.h"

namespace lua {

class ISocket : public Object {
 public:
  virtual void Update() = 0;
  virtual void Close() = 0;
  virtual bool IsDepraved() const = 0;
  virtual uint32_t GetTcpId() const = 0;
};

/// How sockets turn a host name into IPv4 addresses. It runs on a thread of its own, which nothing waits for once the
/// socket is closed, and may block as long as it likes; an empty answer is a failed look-up. By default the system's.
struct TcpLookUp {
  std::function<std::vector<std::string>(const std::string& host)> lookUp;
};

/// Nothing is framed. The connect and the receives run on a thread of the socket's own, which queues their completions
/// as events; each Update hands at most one to the callbacks, on the main thread.
class Tcp : public ISocket {
 public:
  /// Registers it with the Manager, if there is one. Throws FormatError for what looks like a numeric address but is
  /// none.
  static std::shared_ptr<Tcp> Create(std::string address, uint16_t port, std::string name);
  ~Tcp() override;

  std::function<void()> onOpen;
  std::function<void()> onClose;
  std::function<void(int errorCode)> onError;  ///< The socket stays open; the script decides.
  std::function<void(const Bytes&)> onRecv;
  std::string socketName;

  /// Starts the look-up and the connect; it goes on whether or not anything calls Update.
  void Open();
  /// False without a connection. Otherwise true while the bytes are still being sent, and false when the system took
  /// all of them at once. A failure to deliver them is not reported.
  bool Send(Bytes bytes);
  bool IsAvailable() const;
  void Update() override;
  void Close() override;
  /// It has been closed, and cannot be used again.
  bool IsDepraved() const override { return mDepraved; }
  uint32_t GetTcpId() const override { return mTcpId; }

  static void Describe(Type<Tcp>& type);

 private:
  struct Connection;

  Tcp(std::string address, uint16_t port, std::string name);
  void DropCallbacks();
  void LogError(std::string_view text) const;

  std::shared_ptr<Connection> socket;  ///< Shared with the thread that serves it.
  std::string mAddress;
  uint16_t mPort;
  uint32_t mTcpId;
  bool mDepraved = false;
};

/// Updates every socket once a frame, and closes them when it goes.
class Manager : public framework::SingletonObject<Manager> {
 public:
  void AddSocket(std::shared_ptr<ISocket> socket) { sockets.push_back(std::move(socket)); }

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  std::vector<std::shared_ptr<ISocket>> sockets;
};

}  // namespace lua

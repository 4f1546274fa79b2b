// The interface of every message connection.
#pragma once

#include <vector>

#include "net/records/xconvert.h"
#include "net/transport/held.h"
#include "net/transport/messages.h"

namespace net {

/// An HTTP proxy in front of the game server.
struct ProxyInfo {
  std::string szProxyIp;  ///< Dotted.
  int32_t iProxyIp = 0;   ///< The same address, its first number in the lowest byte.
  int32_t iProxyPort = 0;
  int32_t iState = 0;  ///< The list's owner passes on no proxy in state 2.
};

/// Records of any types that travel back to back as one message.
class RecordList {
 public:
  RecordList() = default;
  explicit RecordList(const Record auto&... records) { (Add(records), ...); }

  void Add(const Record auto& record) { RecordWriter{m_bytes}(record); }
  bool IsEmpty() const { return m_bytes.empty(); }
  const Bytes& Joined() const { return m_bytes; }

 private:
  Bytes m_bytes;
};

/// A transport. An operation that means nothing to one kind of transport does nothing there.
class IDispatcher {
 public:
  static constexpr int kNotConnected = -1;
  static constexpr int kSendFailed = -3;

  virtual ~IDispatcher() = default;

  /// Both say whether the transport counts itself connected.
  virtual bool Connect(const std::string& host, uint32_t port) = 0;
  virtual bool Connect(const std::string& url, const std::string& backupUrl) = 0;
  /// Drops the link and connects elsewhere; a proxy is asked for the intranet address.
  virtual void ChangeConnect(const std::string& /*host*/, uint32_t /*port*/, const std::string& /*intranetHost*/,
                             uint32_t /*intranetPort*/) {}

  /// Each gives the number of bytes handed on, kNotConnected or kSendFailed. The transport fills in the header.
  int SendMsg(const Record auto& record, int msgType) { return SendBytes(XConvert::ToByte(record), msgType); }
  int SendMsg(const RecordList& records, int msgType) { return SendList(records, msgType); }
  int SendMsg(Bytes message, int msgType) { return SendBytes(std::move(message), msgType); }

  /// Holds back all but the lock-exempt messages. It is a flag, not a count.
  virtual void LockMsg() = 0;
  virtual void UnlockMsg() = 0;
  /// Drops every queued message and status event.
  virtual void CleanAllMsg() = 0;
  virtual void Close() {}
  virtual bool IsConnect() const = 0;
  /// The proxies to fall back on, and the address that they are asked to reach.
  virtual void SetProxyServerInfo(std::vector<ProxyInfo> /*proxies*/, const std::string& /*aimHost*/, int /*aimPort*/) {
  }
  /// Takes the next message that may be delivered now.
  virtual std::optional<Decompression> GetMsg() = 0;
  /// The pump calls it as each tick's deliveries begin.
  virtual void BeginDelivery() {}
  virtual std::optional<SocketStatusInfo> GetSocketStatus() = 0;
  virtual void AddNoLockMsgType(int /*msgType*/) {}

 protected:
  virtual int SendBytes(Bytes message, int msgType) = 0;
  virtual int SendList(const RecordList& records, int msgType) = 0;
};

/// The three queues of a transport, and the order in which they are drained: the lock-exempt messages first, and the
/// others while it is unlocked.
///
/// A tick's deliveries hand out at most kMostQueued lock-exempt messages before the others, however many come, so that
/// a stream of them that comes faster than they are handled cannot keep the others waiting tick after tick; the rest of
/// them follow the others. A tick begins with no more than that many queued, so only a stream that refills the queue
/// during the tick reaches the bound.
class QueuedDispatcher : public IDispatcher {
 public:
  /// Messages that a reader may queue before it waits for the main thread.
  static constexpr size_t kMostQueued = 1024;

  void LockMsg() override { m_isLock = true; }
  void UnlockMsg() override { m_isLock = false; }
  void CleanAllMsg() override;
  std::optional<Decompression> GetMsg() override;
  void BeginDelivery() override { m_iExemptFirst = kMostQueued; }
  std::optional<SocketStatusInfo> GetSocketStatus() override { return m_queSocketExp.Pop(); }

 protected:
  /// Read by the transport's own thread as well.
  bool IsLocked() const { return m_isLock; }

  MsgQueue m_queMsg;
  MsgQueue m_queNoLockMsg;
  StatusQueue m_queSocketExp;

 private:
  std::atomic<bool> m_isLock = false;
  /// How many more lock-exempt messages go before the others in this tick; no bound until the pump's first tick. The
  /// main thread's alone.
  size_t m_iExemptFirst = SIZE_MAX;
};

using DispatcherRef = Held<IDispatcher>;

}  // namespace net

// The transport for offline play, whose server is an object in this process.
#pragma once

#include "net/transport/dispatcher.h"

namespace net {

class IVirtualServer {
 public:
  virtual ~IVirtualServer() = default;
  /// One sent message. Its header is not filled in; the answers go into the queues before this returns.
  virtual void HandleNetMsg(int msgType, ByteView msg) = 0;
  /// The queues are the transport's, and last as long as it does.
  virtual void RegisterQueueData(MsgQueue& messages, MsgQueue& noLockMessages, StatusQueue& statuses) = 0;
};

/// Always connected. The server chooses each answer's queue, so declaring a type lock-exempt changes nothing.
class SingleDispatcher : public QueuedDispatcher {
 public:
  explicit SingleDispatcher(std::shared_ptr<IVirtualServer> server);

  bool Connect(const std::string& host, uint32_t port) override;
  bool Connect(const std::string& url, const std::string& backupUrl) override;
  bool IsConnect() const override { return true; }

 private:
  int SendBytes(Bytes message, int msgType) override;
  int SendList(const RecordList& records, int msgType) override;

  std::shared_ptr<IVirtualServer> m_virtualServer;
};

}  // namespace net

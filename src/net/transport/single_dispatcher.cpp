/*
 * Hands each sent message straight to an in-process server, on the caller's thread. The server
 * gets the three queues once, at construction, and its answers wait there until the pump takes
 * them.
 */
#include "net/transport/single_dispatcher.h"

namespace net {

SingleDispatcher::SingleDispatcher(std::shared_ptr<IVirtualServer> server) : m_virtualServer(std::move(server)) {
  m_virtualServer->RegisterQueueData(m_queMsg, m_queNoLockMsg, m_queSocketExp);
}

bool SingleDispatcher::Connect(const std::string& host, uint32_t port) {
  // Joins both into one address, so "localhost" and 80 are reported as "localhost:80".
  return Connect(fmt::format("{}:{}", host, port), "");
}

bool SingleDispatcher::Connect(const std::string& url, const std::string&) {
  // Nothing is opened; the link's success is only queued as a status event.
  m_queSocketExp.Push({kSocketLinkSuccess, url});
  return true;
}

int SingleDispatcher::SendBytes(Bytes message, int msgType) {
  m_virtualServer->HandleNetMsg(msgType, message);
  return static_cast<int>(message.size());
}

int SingleDispatcher::SendList(const RecordList& records, int msgType) {
  if (records.IsEmpty()) throw Error("message {} has no records", msgType);
  return SendBytes(records.Joined(), msgType);
}

}  // namespace net

#include "net/transport/dispatcher.h"

namespace net {

void QueuedDispatcher::CleanAllMsg() {
  m_queMsg.Clear();
  m_queNoLockMsg.Clear();
  m_queSocketExp.Clear();
}

std::optional<Decompression> QueuedDispatcher::GetMsg() {
  if (auto message = m_queNoLockMsg.Pop()) return message;
  return m_isLock ? std::nullopt : m_queMsg.Pop();
}

}  // namespace net

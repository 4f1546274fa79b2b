/*
 * Empties the three queues, and picks the next message from two of them by the tick's remaining
 * exempt budget and the lock.
 */
#include "net/transport/dispatcher.h"

namespace net {

void QueuedDispatcher::CleanAllMsg() {
  m_queMsg.Clear();
  m_queNoLockMsg.Clear();
  m_queSocketExp.Clear();
}

std::optional<Decompression> QueuedDispatcher::GetMsg() {
  if (m_iExemptFirst > 0) {
    if (auto message = m_queNoLockMsg.Pop()) {
      --m_iExemptFirst;
      return message;
    }
  }
  if (!m_isLock) {
    if (auto message = m_queMsg.Pop()) return message;
  }
  return m_queNoLockMsg.Pop();
}

}  // namespace net

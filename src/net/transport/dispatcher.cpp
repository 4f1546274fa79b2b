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
      if (m_iExemptFirst != kAllExemptFirst) --m_iExemptFirst;
      return message;
    }
    // Only this thread takes from the queue: what was queued as the deliveries began has gone.
    if (m_iExemptFirst != kAllExemptFirst) m_iExemptFirst = 0;
  }
  if (!m_isLock) {
    if (auto message = m_queMsg.Pop()) return message;
  }
  if (auto message = m_queNoLockMsg.Pop()) return message;
  m_iExemptFirst = kAllExemptFirst;
  return std::nullopt;
}

}  // namespace net

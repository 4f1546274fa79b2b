// What a transport hands to the message pump: received messages and changes of the link.
#pragma once

#include <any>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "net/prelude.h"

namespace net {

/// One received message, header included.
struct Decompression {
  int iMsgType = 0;
  Bytes pMsg;
};

/// What comes with an inside message: nothing, or a copy of any value. Every kind of text is kept as a std::string.
class MsgContent {
 public:
  MsgContent() = default;
  MsgContent(std::nullptr_t) {}
  MsgContent(const char* text) : m_value(std::string(text)) {}
  MsgContent(std::string_view text) : m_value(std::string(text)) {}
  template <class T>
  MsgContent(T value) : m_value(std::move(value)) {}

  bool IsEmpty() const { return !m_value.has_value(); }

  /// Null unless the content is exactly a T.
  template <class T>
  const T* Find() const {
    return std::any_cast<T>(&m_value);
  }

  /// Throws TypeError unless the content is exactly a T.
  template <class T>
  const T& As() const {
    if (const T* value = Find<T>()) return *value;
    throw TypeError("the message carries {}, not {}", ReadableName(m_value.type()), ReadableName(typeid(T)));
  }

 private:
  std::any m_value;
};

/// The detail of a failed or closed link or request.
struct SocketDetailInfo {
  std::string errorContent;
  int reqType = 0;            ///< The failed request's message type; 0 over TCP.
  std::string reqHttpStatus;  ///< Empty over TCP.
};

// Kinds of status event that carry an address as text.
inline constexpr char kSocketNormal[] = "socketNormal";
inline constexpr char kSocketProxy[] = "socketProxy";
inline constexpr char kSocketLinkSuccess[] = "socketLinkSuccess";
inline constexpr char kSocketProxyNotLink[] = "socketProxyNotLink";
// Kinds that carry a SocketDetailInfo.
inline constexpr char kSocketNotLink[] = "socketNotLink";
inline constexpr char kSocketClose[] = "socketClose";
inline constexpr char kSocketError[] = "socketError";

/// One change of a link. Receivers get it as an inside message of the same name.
struct SocketStatusInfo {
  std::string m_strMsgType;
  MsgContent m_content;
};

/// First in, first out, from any thread.
template <class T>
class SyncQueue {
 public:
  void Push(T item) {
    const std::lock_guard lock(m_mutex);
    m_items.push_back(std::move(item));
  }

  std::optional<T> Pop() {
    std::unique_lock lock(m_mutex);
    if (m_items.empty()) return std::nullopt;
    std::optional<T> item = std::move(m_items.front());
    m_items.pop_front();
    lock.unlock();
    m_room.notify_all();
    return item;
  }

  void Clear() {
    {
      const std::lock_guard lock(m_mutex);
      m_items.clear();
    }
    m_room.notify_all();
  }

  /// For a producer that must not run ahead of the consumer: waits while more than `most()` items are queued, until
  /// `stop` is set. It looks at both at least every 10 ms, so a bound or a flag changed without a notice still ends
  /// the wait.
  template <typename Most>
  void WaitForRoom(const Most& most, const std::atomic<bool>& stop) {
    std::unique_lock lock(m_mutex);
    while (m_items.size() > most() && !stop) m_room.wait_for(lock, std::chrono::milliseconds(10));
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_room;
  std::deque<T> m_items;
};

using MsgQueue = SyncQueue<Decompression>;
using StatusQueue = SyncQueue<SocketStatusInfo>;

}  // namespace net

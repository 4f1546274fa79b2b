// What every scene that talks to the login server needs: the transport, and the reading of its answers.
#pragma once

#include "framework/scene/login_transport.h"
#include "framework/scene/scene_init_info.h"
#include "lobby/prelude.h"
#include "net/login/base_http_send_msg.h"

namespace lobby {

/// The limit of a room that has none.
inline constexpr int64_t kNoMoneyLimit = 999'999'999'999'999;

/// Gives the active scene's parameters the addresses of the server profile.
void UseProfileLoginServer();

/// One reply, read from front to back. Whatever is cut short throws FormatError.
class Answer {
 public:
  explicit Answer(ByteView reply);

  bool Failed() const { return m_error.has_value(); }
  /// For the user.
  const std::string& ErrorText() const { return m_error.value(); }

  template <class T>
  T Read() {
    return XConvert::ToObject<T>(m_reader);
  }
  template <class T>
  std::vector<T> Read(int count) {
    m_reader.Require(count);
    return XConvert::ToObjects<T>(m_reader, count);
  }
  std::string ReadText(int length) { return std::string(AsText(m_reader.Take(length))); }

 private:
  ByteReader m_reader;
  std::optional<std::string> m_error;
};

/// Replaces the rooms and servers of GlobeData, but only once the whole answer has been read.
void StoreRooms(Answer& answer);

/// The coins that a room admits.
struct MoneyLimits {
  /// Throws FormatError for a text that is no number.
  explicit MoneyLimits(const HttpRoomTypeInfo& room);

  int64_t least, most;
};

}  // namespace lobby

// The envelope in which the host sends a record together with the name of its event.
#pragma once

#include "framework/host/json_record.h"

namespace framework {

struct CocosSendMessage {
  std::string eventId;
  std::string data;  ///< A JSON record.

  static void Keys(auto key) {
    key("eventId", &CocosSendMessage::eventId);
    key("data", &CocosSendMessage::data);
  }
};

struct CocosMessageBridge {
  /// Throws an Error for a text that is empty or malformed.
  static CocosSendMessage AsCocosSendMessage(std::string_view text) {
    if (text.empty()) throw Error("cocos send content must not be null");
    return ReadJsonRecord<CocosSendMessage>(text);
  }

  /// The record inside, if the envelope is that event's.
  template <class Record>
  static std::optional<Record> GetMessageExpected(std::string_view eventId, std::string_view text,
                                                  bool throwIfOther = false) {
    const CocosSendMessage message = AsCocosSendMessage(text);
    if (message.eventId == eventId) return ReadJsonRecord<Record>(message.data);
    if (throwIfOther) throw Error("not expected event: {}", eventId);
    return std::nullopt;
  }
};

}  // namespace framework

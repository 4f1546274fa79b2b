// The transports of the process, by key. Main thread only.
#pragma once

#include "net/transport/dispatcher.h"

namespace net {

/// A key without a transport is no error: nothing happens, and a send gives 0.
class DispatcherUtil {
 public:
  /// Replaces an earlier transport under the key.
  static void RegisterDispatcher(const std::string& key, DispatcherRef dispatcher);
  static void RegisterDefaultDispatcher(const std::string& key, DispatcherRef dispatcher);
  static DispatcherRef GetDispatcher(const std::string& key);
  static const std::string& DefaultKey();

  /// `message` is a record, a RecordList or Bytes.
  template <class Message>
  static int SendMsg(int msgType, Message&& message, const std::string& key = DefaultKey()) {
    const DispatcherRef dispatcher = GetDispatcher(key);
    return dispatcher ? dispatcher->SendMsg(std::forward<Message>(message), msgType) : 0;
  }

  static void LockMsg(const std::string& key);
  static void UnLockMsg(const std::string& key);

  /// Closes and forgets every transport; the default key stays. If a Close throws, all stay registered.
  static void DestoryAllDispatcher();
};

}  // namespace net

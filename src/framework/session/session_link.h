// One connection to the game server, as its command follows it.
#pragma once

#include "framework/prelude.h"
#include "net/transport/messages.h"

namespace framework {

class SessionLink {
 protected:
  /// Follows the link's coming up and closing, and logs its failures. False for any other inside message.
  bool FollowLink(const std::string& msgType, const net::MsgContent& content);
  /// While linked, sends one whenever more than 20 whole seconds have passed since the last.
  void KeepAlive(const std::string& key);

  bool m_bLinkSuccess = false;

 private:
  int64_t m_iLastKeepTime = 0;  ///< UTC seconds.
};

}  // namespace framework

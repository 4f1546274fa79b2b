// The 12 bytes that start every game-server message.
#pragma once

#include "net/records/xconvert.h"

namespace net {

/// A record derives from it or holds it first. Senders leave it zero: the transport writes the version and the type.
struct MsgHeadDef {
  static constexpr uint8_t kVersion = 3;

  uint8_t cVersion = 0;
  int8_t cMsgFromType = 0;
  uint8_t cFlag = 0;
  int8_t cFlag2 = 0;
  uint16_t iMsgType = 0;
  int16_t iSocketIndex = 0;
  int32_t iUserID = 0;

  void Fields(auto& io) { io(cVersion, cMsgFromType, cFlag, cFlag2, iMsgType, iSocketIndex, iUserID); }
};

}  // namespace net

// The codecs that turn a request record into a signed request to the login server.
#pragma once

#include "net/transport/codecs.h"

namespace net {

/// Fills the LBMsgHeadDef at the start of a request, all but its signature. Main thread only.
class HttpLogicDataPack : public ILogicDataPack {
 public:
  void Pack(Bytes& message, int msgType) const override;
  /// Replies have no header.
  int UnPack(ByteView) const override { return 0; }
};

/// Signs a request; replies are not signed. Main thread only.
class HttpAesDec : public IAesDec {
 public:
  Bytes Encrypt(Bytes message) const override;
  Bytes Decrypt(Bytes payload) const override { return payload; }
  bool IsEnc() const override { return true; }
};

}  // namespace net

// The game server's wire form: the header inside each message, and the frame around it.
#pragma once

#include <deque>

#include "net/transport/codecs.h"

namespace net {

/// Writes the protocol version and the type into the MsgHeadDef; throws FormatError for a message shorter than that.
class LogicDataPack : public ILogicDataPack {
 public:
  void Pack(Bytes& message, int msgType) const override;
  int UnPack(ByteView message) const override;
};

/// A frame is 0x03, 1 for plain or 0 for enciphered, its total length as a signed big-endian 16 bits, and the payload.
class DataPackDefault : public IDataPack {
 public:
  static constexpr int kHeadSize = 4;
  static constexpr int kLargestPayload = INT16_MAX - kHeadSize;

  /// Throws FormatError for a payload that is too long.
  Bytes Pack(ByteView payload, bool enciphered) const override;
  int PushData(ByteView received) override;
  std::optional<Bytes> GetData() override;
  void Reset() override;

 private:
  /// Moves the complete frames out of the carry; false at a header that no frame can have.
  bool CutFrames();

  Bytes m_carry;
  std::deque<Bytes> m_payloads;
  bool m_broken = false;
};

}  // namespace net

// The stages that a message passes between its record and the wire.
#pragma once

#include <optional>
#include <string>

#include "net/prelude.h"

namespace net {

/// Writes and reads the header at the start of a message. It keeps no state: a receive thread uses it too.
class ILogicDataPack {
 public:
  virtual ~ILogicDataPack() = default;
  virtual void Pack(Bytes& message, int msgType) const = 0;
  /// The message's type.
  virtual int UnPack(ByteView message) const = 0;
};

/// Enciphers or signs a message. It keeps no state: a receive thread uses it too.
class IAesDec {
 public:
  virtual ~IAesDec() = default;
  virtual Bytes Encrypt(Bytes message) const = 0;
  virtual Bytes Decrypt(Bytes payload) const = 0;
  virtual bool IsEnc() const = 0;
};

/// Leaves messages as they are.
class AesDecDefault : public IAesDec {
 public:
  Bytes Encrypt(Bytes message) const override { return message; }
  Bytes Decrypt(Bytes payload) const override { return payload; }
  bool IsEnc() const override { return false; }
};

/// Cuts a byte stream into frames.
class IDataPack {
 public:
  virtual ~IDataPack() = default;
  virtual Bytes Pack(ByteView payload, bool enciphered) const = 0;
  /// The number of complete frames waiting, or -1 once the stream is broken. Frames before the break can still be
  /// taken.
  virtual int PushData(ByteView received) = 0;
  /// Takes the payload of the oldest complete frame.
  virtual std::optional<Bytes> GetData() = 0;
  /// Forgets the stream so far, for a new link.
  virtual void Reset() = 0;
};

/// Turns a message into the text of an HTTP request, and a reply's text into a message.
class IHttpDataPack {
 public:
  virtual ~IHttpDataPack() = default;
  virtual std::string Pack(ByteView message) const = 0;
  /// Throws FormatError for a text that Pack cannot have made.
  virtual Bytes UnPack(std::string_view text) const = 0;
};

}  // namespace net

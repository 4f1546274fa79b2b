// The messages of the web channel, and the fields of its replies. A message derives from the header:
//
//   struct Example : WebMsgHead {
//     Example() { FillHeadReq(12290); }
//     std::string strOrderId;
//     void Fields(auto& io) {
//       WebMsgHead::Fields(io);
//       io(Fixed<32>(strOrderId));
//     }
//   };
#pragma once

#include "net/records/xconvert.h"

namespace net {

/// 112 bytes. Behind the signature it lies exactly as the login server's header does.
struct WebMsgHead {
  int32_t iMsgType = 0;
  int32_t iTimestamp = 0;
  std::string strMac;
  int32_t iPlatform = 0;
  int32_t iAgentId = 0;
  std::string strVersionNum;
  int32_t iUserID = 0;
  std::string strUserToken;
  int32_t iReserve = 0;

  /// The user is the one of the host's start record. Main thread only.
  void FillHeadReq(int msgType);

  void Fields(auto& io) {
    io(iMsgType, iTimestamp, Fixed<40>(strMac), iPlatform, iAgentId, Fixed<16>(strVersionNum), iUserID,
       Fixed<32>(strUserToken), iReserve);
  }
};

namespace Common {
struct CommonRes {
  static constexpr int kBadStatus = -1;
  static constexpr int kRequestFailed = -99;

  int32_t iResult = 0;  ///< 0 on success.
  int32_t iEorrType = 0;
  std::string strEorrContent;
};
}  // namespace Common

/// Takes 32-bit and 64-bit integers, texts with a width, and lists of them. A text is padded with zeros or cut to its
/// width, as RecordWriter does, so the header lies as the login server's does whatever the device calls itself.
class WebMessageWriter {
 public:
  explicit WebMessageWriter(Bytes& out) : m_out(out) {}

  void operator()(const auto&... fields) { (WriteProperty(fields), ...); }

 private:
  template <class T>
    requires std::same_as<T, int32_t> || std::same_as<T, int64_t>
  void WriteProperty(T number) {
    Append(m_out, number);
  }
  template <class T>
  void WriteProperty(const std::vector<T>& numbers) {
    WriteProperty(static_cast<int32_t>(numbers.size()));
    for (const T& number : numbers) WriteProperty(number);
  }
  void WriteProperty(const FixedField<std::string>& text) { WriteString(text.value, text.size); }
  /// Here the size is the width of each text.
  void WriteProperty(const FixedField<std::vector<std::string>>& texts);
  void WriteString(const std::string& text, size_t width);

  Bytes& m_out;
};

/// A read for which too few bytes remain gives 0 or an empty text, and takes nothing.
class MsgTransferHelp {
 public:
  static Bytes GetObjectBytes(std::derived_from<WebMsgHead> auto message) {
    Bytes bytes;
    WebMessageWriter writer(bytes);
    message.Fields(writer);
    return bytes;
  }

  static int32_t ReadInt(ByteReader& stream);
  static int64_t ReadLong(ByteReader& stream);
  /// Without any of its zero bytes.
  static std::string ReadString(ByteReader& stream, int length);
  static Common::CommonRes GetCommonRes(ByteReader& stream);
  /// A length, then that much JSON; an empty map for a length of 0 or less. Throws FormatError for bad JSON.
  static Value GetJson(ByteReader& stream);
};

}  // namespace net

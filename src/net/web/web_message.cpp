/*
 * Fills the header of web messages, writes their fixed-width texts and reads the fields of
 * replies. A reply is read front to back from one ByteReader, so the order of the calls must
 * follow the layout: the status first, then the body.
 */
#include "net/web/web_message.h"

#include "engine/core/text/unicode.h"
#include "engine/core/types/json.h"
#include "net/client_context.h"
#include "net/util/tools.h"

namespace net {
namespace {

constexpr int kErrorTextWidth = 128;

template <class T>
T ReadOrZero(ByteReader& stream) {
  // With three bytes left, a 32-bit read gives 0 and the three bytes stay.
  return stream.Remaining() < sizeof(T) ? 0 : stream.Read<T>();
}

}  // namespace

// Assigns the whole header, so iReserve goes back to 0; fields of a derived message are untouched.
void WebMsgHead::FillHeadReq(int msgType) {
  const IClientContext& client = ClientContext();
  const UserIdentity user = client.StartUser();
  *this = {.iMsgType = msgType,
           .iTimestamp = Tools::GetTimeStamp(),
           .strMac = client.DeviceUID(),
           .iPlatform = client.PlatForm(),
           .iAgentId = client.AgentID(),
           .strVersionNum = client.SelfAppVersion(),
           .iUserID = user.iUserID,
           .strUserToken = user.szUserToken};
}

void WebMessageWriter::WriteProperty(const FixedField<std::vector<std::string>>& texts) {
  // The count comes first: two texts of width 32 take 4 + 64 bytes.
  WriteProperty(static_cast<int32_t>(texts.value.size()));
  for (const std::string& text : texts.value) WriteString(text, texts.size);
}

void WebMessageWriter::WriteString(const std::string& text, size_t width) {
  // The end is fixed before appending, so resize adds just the missing zeros: "abc" at width 8
  // gets five.
  const size_t end = m_out.size() + width;
  Append(m_out, AsBytes(std::string_view(text).substr(0, width)));
  m_out.resize(end);
}

int32_t MsgTransferHelp::ReadInt(ByteReader& stream) { return ReadOrZero<int32_t>(stream); }
int64_t MsgTransferHelp::ReadLong(ByteReader& stream) { return ReadOrZero<int64_t>(stream); }

std::string MsgTransferHelp::ReadString(ByteReader& stream, int length) {
  if (length < 0 || std::cmp_less(stream.Remaining(), length)) return {};
  std::string text = ValidUtf8(AsText(stream.Take(length)));
  // Zeros are removed wherever they stand; the text is not cut at the first one.
  std::erase(text, '\0');
  return text;
}

Common::CommonRes MsgTransferHelp::GetCommonRes(ByteReader& stream) {
  const int32_t result = ReadInt(stream);
  // On success only four bytes are taken, because the body follows at once. The error fields are
  // read only after a nonzero result.
  if (result == 0) return {};
  return {result, ReadInt(stream), ReadString(stream, kErrorTextWidth)};
}

Value MsgTransferHelp::GetJson(ByteReader& stream) {
  const int32_t length = ReadInt(stream);
  return length > 0 ? ParseJson(ReadString(stream, length)) : Value(ValueMap());
}

}  // namespace net

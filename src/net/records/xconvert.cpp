#include "net/records/xconvert.h"

#include "engine/core/text/unicode.h"

namespace net {

void wire::ThrowShortNumber(const std::type_info& type) {
  throw FormatError("no enough bytes in stream for type: [{}]", ReadableName(type));
}

void wire::ThrowTooFewElements(size_t actual, size_t expected) {
  throw FormatError("no enough elements, actual length: [{0}], expected length: [{1}]", actual, expected);
}

size_t wire::ReadCount(ByteReader& in) {
  if (in.Remaining() < sizeof(int32_t)) throw FormatError("no enough bytes for getting content size");
  const auto count = in.Read<int32_t>();
  if (count < 0) throw FormatError("negative content size: [{}]", count);
  return count;
}

void RecordWriter::Write(const std::string& text) {
  Append(m_out, static_cast<int32_t>(text.size()));
  Append(m_out, AsBytes(text));
}

void RecordWriter::Write(const FixedField<std::string>& field) {
  const size_t end = m_out.size() + field.size;
  Append(m_out, AsBytes(std::string_view(field.value).substr(0, field.size)));
  m_out.resize(end);
}

std::string RecordReader::ReadText(size_t width) {
  if (m_in.Remaining() < width) throw FormatError("no enough bytes for getting content");
  const std::string_view text = AsText(m_in.Take(width));
  return ValidUtf8(text.substr(0, text.find('\0')));
}

}  // namespace net

/*
 * Reads pairs of hexadecimal digits into a buffer that the caller supplies, and binds this for
 * scripts.
 */
#include "content/utilities/string_util.h"

#include "engine/core/text/parse.h"

namespace content {

int StringUtil::HexStringToBytes(std::string_view source, std::span<uint8_t> buffer) {
  const size_t count = source.size() / 2;
  if (source.size() % 2 != 0) throw FormatError("HexConverterInvalidSourceLengthException");
  // A larger buffer is fine: bytes past `count` keep their values.
  if (buffer.size() < count) throw FormatError("HexConverterBufferCapacityException");
  const auto digit = [&](size_t index) { return ParseInt<uint8_t>(source.substr(index, 1), 16).value_or(0); };
  // The first digit of a pair is the high half: "1F" gives 1 << 4 | 15 = 31.
  for (size_t i = 0; i < count; ++i) buffer[i] = digit(2 * i) << 4 | digit(2 * i + 1);
  return static_cast<int>(count);
}

void StringUtil::Describe(Type<StringUtil>& type) {
  // A script's bytes cannot change, so it gets the filled buffer as a second result.
  type.Static("GetByteCount", &GetByteCount)
      .Static("HexStringToBytes", [](std::string_view source, Bytes buffer, Bytes& filled) {
        // This must come first, since the reader writes into `filled` and checks its size.
        filled = std::move(buffer);
        return HexStringToBytes(source, filled);
      });
}

}  // namespace content

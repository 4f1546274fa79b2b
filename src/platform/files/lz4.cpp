#include "platform/files/lz4.h"

#include <lz4.h>

#include "content/utilities/string_util.h"

namespace platform {

int LZ4::DecodeFromLuaStr(ByteView block, Bytes& output, int outputLength) {
  constexpr int kLongest = 256 << 20;
  int decoded = -1;
  if (outputLength >= 0 && outputLength <= kLongest && block.size() <= kLongest) {
    output.assign(outputLength, 0);
    decoded = LZ4_decompress_safe(AsText(block).data(), reinterpret_cast<char*>(output.data()),
                                  static_cast<int>(block.size()), outputLength);
  }
  if (decoded < 0) throw FormatError("LZ4 block is corrupted, or invalid length has been given.");
  std::fill(output.begin() + decoded, output.end(), 0);  // The decoder copies in strides, past the end of the data.
  return decoded;
}

int LZ4::DecodeFromHexStr(const std::string& hexBlock, Bytes& output, int outputLength) {
  Bytes block(hexBlock.size() / 2);
  content::StringUtil::HexStringToBytes(hexBlock, block);
  return DecodeFromLuaStr(block, output, outputLength);
}

void LZ4::Describe(Type<LZ4>& type) {
  type.Static("DecodeFromLuaStr", &LZ4::DecodeFromLuaStr).Static("DecodeFromHexStr", &LZ4::DecodeFromHexStr);
}

}  // namespace platform

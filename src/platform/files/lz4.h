// Unpacks the LZ4 blocks that scripts hand over.
#pragma once

#include "platform/prelude.h"

namespace platform {

struct LZ4 {
  /// Makes `output` as long as `outputLength`, and gives how much of it the block filled; the rest is zero. Throws
  /// FormatError.
  static int DecodeFromLuaStr(ByteView block, Bytes& output, int outputLength);
  static int DecodeFromHexStr(const std::string& hexBlock, Bytes& output, int outputLength);

  static void Describe(Type<LZ4>& type);
};

}  // namespace platform

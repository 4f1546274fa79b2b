// Byte counts, and a hexadecimal reader that forgives foreign characters.
#pragma once

#include "content/prelude.h"

namespace content {

struct StringUtil {
  static int GetByteCount(std::string_view str) { return static_cast<int>(str.size()); }
  /// Gives the number of bytes written. What is no digit counts as 0. Throws FormatError, and then writes nothing.
  static int HexStringToBytes(std::string_view source, std::span<uint8_t> buffer);

  static void Describe(Type<StringUtil>& type);
};

}  // namespace content

// Addresses as the start record carries them.
#pragma once

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "lobby/prelude.h"

namespace lobby {

struct NetUtils {
  /// The first number goes into the lowest byte; of each, the low 8 bits count. Throws FormatError.
  static int32_t LiteralIp2Int(std::string_view literalIp) {
    if (std::ranges::count(literalIp, '.') < 3) throw FormatError("not a valid ipV4 ip: [{}]", literalIp);
    uint32_t address = 0;
    std::string_view rest = literalIp;
    for (int byte = 0; byte < 4; ++byte) {
      std::string_view number = rest;
      if (byte < 3) std::tie(number, rest) = SplitOnce(rest, ".");
      address |= uint32_t{static_cast<uint8_t>(RequireNumber<int32_t>(number))} << 8 * byte;
    }
    return static_cast<int32_t>(address);
  }
};

}  // namespace lobby

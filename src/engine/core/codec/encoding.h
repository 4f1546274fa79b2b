// Bytes as text: Base64, hexadecimal and percent-encoding.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace engine {

/// The standard alphabet, with padding.
std::string ToBase64(ByteView bytes);
/// Skips blanks. Throws FormatError for any other foreign character and for wrong padding.
Bytes FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
/// Either case. Throws FormatError.
Bytes FromHex(std::string_view text);

/// Letters, digits and "-._~" stay; every other byte becomes "%" and two upper-case digits.
std::string PercentEncode(std::string_view text);
/// A "%" that two digits do not follow stays, and so does "+".
std::string PercentDecode(std::string_view text);

}  // namespace engine

/*
 * Converts bytes to and from Base64, hexadecimal and percent-encoded text. The two decoders that
 * read hexadecimal pairs share HexByte, which reports a bad pair as an empty result: FromHex
 * throws on it, whereas PercentDecode keeps the text as it stands.
 */
#include "engine/core/codec/encoding.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/text/strings.h"

namespace engine {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kAlphanumeric = kBase64.substr(0, 62);

/// The byte that the first two characters spell.
std::optional<uint8_t> HexByte(std::string_view text) {
  uint8_t value = 0;
  // The end pointer must lie two characters on, because from_chars is content with a shorter
  // number: in "4g" it stops after the 4.
  if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, value, 16).ptr != text.data() + 2) return {};
  return value;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    // The bytes fill a 24-bit group from the top, and n bytes give n + 1 digits. "Ma" makes
    // 0x4D6100, whose digits 19, 22 and 4 spell "TWE", and one "=" follows.
    for (size_t i = 0; i < count; ++i) group |= bytes[at + i] << (16 - 8 * i);
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kBase64[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

Bytes FromBase64(std::string_view text) {
  Bytes bytes;
  uint32_t bits = 0;
  size_t digits = 0, padding = 0;
  for (const char c : text) {
    if (kBlanks.find(c) != std::string_view::npos) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const size_t value = kBase64.find(c);
    // A digit after the first "=" is refused as well.
    if (value == std::string_view::npos || padding > 0) throw FormatError("Not Base64 after {} digits", digits);
    bits = bits << 6 | static_cast<uint32_t>(value);
    // The first digit of four completes no byte; the later ones complete one each, with 4, 2 and 0
    // bits left over. For "TWE=", W gives 1238 >> 4 = 77, which is "M". Older bits may run off the
    // top, since the cast keeps the low eight.
    if (const size_t place = digits++ % 4; place > 0) bytes.push_back(static_cast<uint8_t>(bits >> (6 - 2 * place)));
  }
  if (padding > 2 || (digits + padding) % 4 != 0) throw FormatError("A Base64 text has the wrong length");
  return bytes;
}

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Bytes FromHex(std::string_view text) {
  Bytes bytes;
  for (size_t at = 0; at < text.size(); at += 2) {
    // With an odd length the last piece has one character, so HexByte rejects it.
    const auto byte = HexByte(text.substr(at));
    if (!byte) throw FormatError("Not a pair of hexadecimal digits at offset {}", at);
    bytes.push_back(*byte);
  }
  return bytes;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (Contains(kAlphanumeric, {&c, 1}) || Contains("-._~", {&c, 1})) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    // Decoded bytes are not scanned again: "%2541" becomes "%41", not "A".
    const auto byte = text[at] == '%' ? HexByte(text.substr(at + 1)) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text[at];
    if (byte) at += 2;
  }
  return decoded;
}

}  // namespace engine

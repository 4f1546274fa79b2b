#include "engine/core/text/unicode.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kHighHalf = 0xD800, kLowHalf = 0xDC00, kPastHalves = 0xE000;
constexpr char32_t kFirstPair = 0x10000, kLast = 0x10FFFF;

bool IsCharacter(char32_t c) { return c <= kLast && (c < kHighHalf || c >= kPastHalves); }
int TrailingBytes(char32_t c) { return c < 0x80 ? 0 : c < 0x800 ? 1 : c < kFirstPair ? 2 : 3; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;
  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return IsCharacter(c) && TrailingBytes(c) == trailing ? c : kReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t c) {
  if (!IsCharacter(c)) c = kReplacementCharacter;
  constexpr uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int trailing = TrailingBytes(c);
  text += static_cast<char>(kLeads[trailing] | c >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t c : codePoints) AppendCodePoint(text, c);
  return text;
}

std::string ValidUtf8(std::string_view bytes) {
  const bool isAscii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
  return isAscii ? std::string(bytes) : FromCodePoints(ToCodePoints(bytes));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::u16string ToUnits(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t c = TakeCodePoint(text);
    if (c < kFirstPair) {
      units += static_cast<char16_t>(c);
    } else {
      units += static_cast<char16_t>(kHighHalf + ((c - kFirstPair) >> 10));
      units += static_cast<char16_t>(kLowHalf + (c & 0x3FF));
    }
  }
  return units;
}

std::string FromUnits(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    const char32_t next = i + 1 < units.size() ? units[i + 1] : 0;
    if (c >= kHighHalf && c < kLowHalf && next >= kLowHalf && next < kPastHalves) {
      c = kFirstPair + ((c - kHighHalf) << 10) + (next - kLowHalf);
      ++i;
    }
    AppendCodePoint(text, c);
  }
  return text;
}

size_t UnitCount(std::string_view text) { return ToUnits(text).size(); }

std::string UnitSubstring(std::string_view text, size_t start, size_t count) {
  const std::u16string units = ToUnits(text);
  return FromUnits(units.substr(std::min(start, units.size()), count));
}

}  // namespace engine

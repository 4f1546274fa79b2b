// Texts are UTF-8. These see them as code points, or as the 16-bit units in which lengths on screen and on the wire are
// counted. Whatever is malformed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
/// For bytes from outside: the same text, with anything that is not UTF-8 replaced.
std::string ValidUtf8(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view text);

std::u16string ToUnits(std::string_view text);
std::string FromUnits(std::u16string_view units);
size_t UnitCount(std::string_view text);
/// The range is cut to the text.
std::string UnitSubstring(std::string_view text, size_t start, size_t count = std::string_view::npos);

}  // namespace engine

// Cutting, joining and comparing UTF-8 texts. Case means the ASCII letters only. A view points into the text given.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

inline constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kBlanks);
std::string_view Trim(std::string_view text, std::string_view characters = kBlanks);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

enum class EmptyPieces { Keep, Drop };

/// With empty pieces kept, n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces = EmptyPieces::Keep);
/// Each of the characters is a separator.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view characters,
                                    EmptyPieces = EmptyPieces::Keep);
/// A line ends at CR LF, LF or CR; an ending at the very end opens no further line.
std::vector<std::string> SplitLines(std::string_view text);
/// What lies before and after the first separator; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Every occurrence, from the left.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The width is in 16-bit units.
std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
std::string PadRight(std::string_view text, size_t width, char fill = ' ');

}  // namespace engine

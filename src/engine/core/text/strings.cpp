#include "engine/core/text/strings.h"

#include <algorithm>

#include "engine/core/text/unicode.h"

namespace engine {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, EmptyPieces empty, auto find) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = separatorSize ? find(text) : kNowhere;
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    if (end == kNowhere) return pieces;
    text.remove_prefix(end + separatorSize);
  }
}

std::string Padding(std::string_view text, size_t width, char fill) {
  return std::string(width - std::min(width, UnitCount(text)), fill);
}

}  // namespace

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}
std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  return text.substr(0, text.find_last_not_of(characters) + 1);
}
std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  return SplitWhere(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view characters, EmptyPieces empty) {
  return SplitWhere(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(characters); });
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = SplitAtAny(Replace(text, "\r\n", "\n"), "\r\n");
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  if (at == kNowhere) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string PadLeft(std::string_view text, size_t width, char fill) { return Padding(text, width, fill).append(text); }
std::string PadRight(std::string_view text, size_t width, char fill) {
  return std::string(text) + Padding(text, width, fill);
}

}  // namespace engine

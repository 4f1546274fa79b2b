/*
 * Turns marked-up text into characters and a parallel list with one style for each. Read consumes
 * the text from the front: ApplyTag changes the open colours or the bold depth, or adds a picture,
 * and Add stamps the current state on each character. A tag that ApplyTag refuses stays in the
 * text.
 */
#include "engine/canvas/text/markup.h"

#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/core/types/convert.h"

namespace engine {
namespace {

// Counts both brackets, and bounds the search for '>' after each '<'.
constexpr size_t kLongestTag = 96;
constexpr char32_t kPictureCharacter = 0xFFFC;

std::optional<Color> TagColor(std::string_view text) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"black", "#000000"},  {"blue", "#0000ff"}, {"green", "#008000"}, {"grey", "#808080"},
      {"orange", "#ffa500"}, {"red", "#ff0000"},  {"white", "#ffffff"}, {"yellow", "#ffff00"}};
  for (const auto& [name, digits] : kNames) {
    if (EqualsIgnoringCase(text, name)) return FromValue<Color>(std::string(digits));
  }
  // Checks the form first, "#" and 6 or 8 hex digits, so that other text is refused before the
  // conversion.
  const bool isHex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
  return isHex ? std::optional(FromValue<Color>(std::string(text))) : std::nullopt;
}

class MarkupReader {
 public:
  // Bold text starts at depth 1, so a "<b>" and "</b>" inside it go to 2 and back and leave it
  // bold.
  explicit MarkupReader(bool bold) : m_boldDepth(bold) {}

  StyledText Read(std::u32string_view text) && {
    while (!text.empty()) {
      const size_t end = text.front() == U'<' ? text.substr(0, kLongestTag).find(U'>') : text.npos;
      if (end != text.npos && ApplyTag(FromCodePoints(text.substr(1, end - 1)))) {
        text.remove_prefix(end + 1);
      } else {
        // Only the '<' of a refused tag is added; the rest is then read as ordinary text.
        Add(text.front());
        text.remove_prefix(1);
      }
    }
    return std::move(m_text);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    const auto [name, quoted] = SplitOnce(tag, "=");
    // Trimming these characters lets <sprite name="coin" /> yield coin.
    const std::string_view value = Trim(quoted, "\"' /");
    if (const std::optional<Color> color = name == "color" ? TagColor(value) : std::nullopt) {
      m_colors.push_back(*color);
    } else if (tag == "/color" && !m_colors.empty()) {
      // Brings back the enclosing colour. With none open, the tag is refused and shows as text.
      m_colors.pop_back();
    } else if (tag == "b") {
      ++m_boldDepth;
    } else if (tag == "/b" && m_boldDepth > 0) {
      --m_boldDepth;
    } else if (name == "sprite name" && !value.empty()) {
      // The size before the name is added is the index that the name gets.
      Add(kPictureCharacter, static_cast<int>(m_text.pictures.size()));
      m_text.pictures.emplace_back(value);
    } else {
      return false;
    }
    return true;
  }

  void Add(char32_t character, int picture = -1) {
    m_text.characters += character;
    m_text.styles.push_back(
        {m_colors.empty() ? std::nullopt : std::optional(m_colors.back()), m_boldDepth > 0, picture});
  }

  StyledText m_text;
  std::vector<Color> m_colors;
  int m_boldDepth;
};

}  // namespace

StyledText PlainText(std::u32string_view text, bool bold) {
  return {std::u32string(text), std::vector<CharacterStyle>(text.size(), {.bold = bold})};
}

StyledText ParseMarkup(std::u32string_view text, bool bold) { return MarkupReader(bold).Read(text); }

}  // namespace engine

// Reads the tags of styled text: <color=#RRGGBB[AA]> or <color=red>, <b>, and <sprite name="coin"/>.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct CharacterStyle {
  std::optional<Color> color;
  bool bold = false;
  int picture = -1;  ///< An index into StyledText::pictures.
};

struct StyledText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;  ///< One for each character.
  std::vector<std::string> pictures;   ///< The names in the sprite tags.
};

/// Every character as it stands.
StyledText PlainText(std::u32string_view text, bool bold);
/// Whatever is not a known, well-formed tag stays in the text. A tag that is never closed lasts to the end.
StyledText ParseMarkup(std::u32string_view text, bool bold);

}  // namespace engine

// Text turned into glyphs. It depends on neither size nor box, so it is laid out many times for one shaping.
#pragma once

#include "engine/canvas/text/font.h"
#include "engine/canvas/text/markup.h"

namespace engine {

struct TextGlyph : ShapedGlyph {
  enum class Kind : uint8_t { Ink, Space, LineEnd, Picture };

  std::shared_ptr<const FontFace> face;  ///< Set for ink.
  Kind kind = Kind::Ink;
  CharacterStyle style;
  uint8_t level = 0;  ///< Its depth of bidirectional embedding; odd runs right to left.
  uint8_t paragraphLevel = 0;
  bool startsCluster = true;  ///< False for a mark, which never parts from its letter.
  bool startsWord = false;    ///< A line may break before it.

  bool IsRightToLeft() const { return level % 2 != 0; }
  bool IsBlank() const { return kind == Kind::Space || kind == Kind::LineEnd; }
};

/// In reading order, with a glyph for every space and line feed.
using ShapedText = std::vector<TextGlyph>;

/// Each paragraph takes its direction from its first letter. `pictureWidths` has the ems of each of text.pictures.
ShapedText ShapeText(const StyledText& text, const Font& font, std::span<const float> pictureWidths = {});

}  // namespace engine

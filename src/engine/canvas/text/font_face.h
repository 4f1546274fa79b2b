// One font file: which characters it has, how they join, and what they look like.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
  uint32_t id = 0;
  uint32_t character = 0;  ///< The index of the first character that it stands for.
  float advance = 0;
  Vec2 offset;
};

/// How to paint a glyph. Lengths are in pixels.
struct GlyphLook {
  float size = 0;
  float shift = 0;  ///< How far into its pixel the pen stands.
  float outline = 0;
  bool thicken = false;  ///< Stands in for a bold face.

  auto operator<=>(const GlyphLook&) const = default;
};

struct GlyphBitmap {
  int left = 0, top = 0;  ///< The top left corner, from the pen on the baseline, y up.
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;  ///< Top row first.
};

class FontFace : public Object {
 public:
  /// Throws FormatError unless the bytes are an outline font. Of a collection the first face is used.
  explicit FontFace(std::vector<uint8_t> file);
  ~FontFace() override;

  bool Has(char32_t character) const;
  bool IsBold() const;
  /// The glyphs for `count` characters from `first`, in reading order. The rest of the text decides how letters join.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t first, size_t count, bool rightToLeft) const;
  /// Empty for a blank or broken glyph.
  GlyphBitmap Paint(uint32_t glyph, const GlyphLook& look) const;

 private:
  struct Handles;
  std::vector<uint8_t> m_file;
  std::unique_ptr<Handles> m_handles;
};

}  // namespace engine

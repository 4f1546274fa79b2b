// Breaks shaped text into lines and places its glyphs in a box.
#pragma once

#include "engine/canvas/text/shaped_text.h"

namespace engine {

/// Lines are as high in every script, so that a box that fits in one language fits in all. In ems.
inline constexpr float kLineHeight = 1.25f;
/// From the top of a line, in ems; it puts capitals and digits in the middle.
inline constexpr float kBaseline = 0.98f;

struct TextFormat {
  float size = 24;
  float lineSpacing = 1;
  bool wrap = true;
  Vec2 align{0.5f, 0.5f};  ///< From (0, 0) at the bottom left to (1, 1) at the top right.
};

/// The width of the longest line and the height of them all, when lines may be `width` long.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width);
/// The greatest size from format.size down to `least` at which the text fits the box, with no word cut in two.
float FittingSize(const ShapedText& text, TextFormat format, Vec2 box, float least);
/// Where the pen stands for each glyph: on the baseline, at its left.
std::vector<Vec2> PlaceGlyphs(const ShapedText& text, const TextFormat& format, const Rect& box);

}  // namespace engine

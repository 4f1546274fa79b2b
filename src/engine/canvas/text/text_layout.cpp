/*
 * Breaks glyphs into lines greedily and works out from those lines the extent of a text, the size
 * at which it fits and the place of each glyph. Measuring, fitting and placing share BreakLines,
 * so at the same size and width they agree on the breaks. Advances are in ems and are multiplied
 * by the font size here, and nothing is kept between calls.
 */
#include "engine/canvas/text/text_layout.h"

#include <numeric>

namespace engine {
namespace {

/// A box sized to its own text must hold it, whatever rounding did to the width.
constexpr float kSlack = 0.01f;

// Indices of glyphs, with first <= inkEnd <= end. Each line starts at the `end` of the one before,
// so together they cover every glyph once. `width` counts blanks between ink but not those after
// it.
struct Line {
  size_t first = 0;
  size_t inkEnd = 0;  ///< Blanks from here on hang outside the line.
  size_t end = 0;
  float width = 0;
  bool cutsWord = false;
};

// With glyphs 1 wide and a limit of 5, "aa bb cc" reaches the first c at 7. The copy saved before
// that word is returned, with its end at 6, after the space, and a width of 5.
Line NextLine(const ShapedText& text, size_t first, float size, float limit) {
  Line line{first, first, first};
  std::optional<Line> beforeWord;
  float pen = 0;
  while (line.end < text.size()) {
    const TextGlyph& glyph = text[line.end];
    const bool hasInk = line.inkEnd > first;
    if (glyph.startsWord && hasInk) beforeWord = line;
    pen += glyph.advance * size;
    // Only ink after other ink can overflow. A line therefore takes at least one glyph even in a
    // box of no width, without which BreakLines would never end.
    if (!glyph.IsBlank() && glyph.startsCluster && hasInk && pen > limit + kSlack) {
      // The copy in beforeWord was made without this flag, so it is seen only when there was no
      // earlier place to break.
      line.cutsWord = true;
      return beforeWord.value_or(line);
    }
    ++line.end;
    if (glyph.kind == TextGlyph::Kind::LineEnd) break;
    if (!glyph.IsBlank()) {
      line.inkEnd = line.end;
      line.width = pen;
    }
  }
  return line;
}

std::vector<Line> BreakLines(const ShapedText& text, const TextFormat& format, float width) {
  const float limit = format.wrap ? width : std::numeric_limits<float>::infinity();
  std::vector<Line> lines;
  for (size_t next = 0; next < text.size(); next = lines.back().end) {
    lines.push_back(NextLine(text, next, format.size, limit));
  }
  // A line feed at the very end opens one more line, without glyphs: "a\n" is two lines high.
  if (!text.empty() && text.back().kind == TextGlyph::Kind::LineEnd) {
    lines.push_back({text.size(), text.size(), text.size()});
  }
  return lines;
}

Vec2 Extent(const std::vector<Line>& lines, const TextFormat& format) {
  // Without lines, size() - 1 would wrap around and there would be no widest line to find.
  if (lines.empty()) return {};
  // The spacing stretches only the steps between lines. Three lines at size 20 with a spacing of
  // 1.2 are 25 * (1 + 2 * 1.2) = 85 high.
  const float height = kLineHeight * format.size * (1 + (lines.size() - 1) * format.lineSpacing);
  return {std::ranges::max(lines, {}, &Line::width).width, height};
}

/// The line's glyphs from left to right: from the deepest level up, every stretch at least that deep is reversed.
std::vector<size_t> VisualOrder(const ShapedText& text, const Line& line) {
  std::vector<size_t> order(line.end - line.first);
  std::iota(order.begin(), order.end(), line.first);
  // Blanks at the end of a line take the paragraph's level, so they land at its outer edge
  // whatever text they follow.
  const auto levelOf = [&](size_t i) { return i < line.inkEnd ? text[i].level : text[i].paragraphLevel; };
  int deepest = 0;
  for (size_t i : order) deepest = std::max<int>(deepest, levelOf(i));
  for (int level = deepest; level > 0; --level) {
    const auto inside = [&](size_t i) { return levelOf(i) >= level; };
    for (auto end = order.begin(); end != order.end();) {
      const auto begin = std::find_if(end, order.end(), inside);
      end = std::find_if_not(begin, order.end(), inside);
      std::reverse(begin, end);
    }
  }
  return order;
}

/// In a right-to-left paragraph the blanks at the end of a line hang to its left.
float LeftOverhang(const ShapedText& text, const Line& line) {
  float ems = 0;
  for (size_t i = line.inkEnd; i < line.end; ++i) ems += text[i].paragraphLevel ? text[i].advance : 0;
  return ems;
}

}  // namespace

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
  return Extent(BreakLines(text, format, width), format);
}

float FittingSize(const ShapedText& text, TextFormat format, Vec2 box, float least) {
  // It steps down by a 32nd of the size but at least by 1: from 64 to 62, from 24 to 23. `least`
  // is returned untried, so the text may still overflow there.
  for (; format.size > least; format.size -= std::max(1.f, format.size / 32)) {
    const std::vector<Line> lines = BreakLines(text, format, box.x);
    const Vec2 extent = Extent(lines, format);
    const bool fits = extent.x <= box.x + kSlack && extent.y <= box.y + kSlack;
    if (fits && std::ranges::none_of(lines, &Line::cutsWord)) return format.size;
  }
  return least;
}

std::vector<Vec2> PlaceGlyphs(const ShapedText& text, const TextFormat& format, const Rect& box) {
  const std::vector<Line> lines = BreakLines(text, format, box.width);
  const float height = Extent(lines, format).y;
  std::vector<Vec2> pens(text.size());
  // y grows upwards, so the first baseline is measured down from the top of the block. One line of
  // size 20 in the middle of a box 100 high from 0 stands at 37.5 + 25 - 19.6 = 42.9.
  float baseline = box.y + (box.height - height) * format.align.y + height - kBaseline * format.size;
  for (const Line& line : lines) {
    // Overhanging blanks come first from the left, so the start moves left by their width and the
    // ink stays where the alignment puts it.
    float x = box.x + (box.width - line.width) * format.align.x - LeftOverhang(text, line) * format.size;
    for (size_t i : VisualOrder(text, line)) {
      pens[i] = {x, baseline};
      x += text[i].advance * format.size;
    }
    baseline -= kLineHeight * format.size * format.lineSpacing;
  }
  return pens;
}

}  // namespace engine

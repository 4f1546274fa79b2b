/*
 * Shifts each letter sideways by its place in its line, taking four vertices per glyph in glyph
 * order.
 */
#include "ui/widgets/graphics/text_spacing.h"

#include "engine/canvas/text/text.h"

namespace ui {

void LetterSpacing::SetSpacing(float spacing) {
  m_spacing = spacing;
  InvalidateMesh();
}

void LetterSpacing::Modify(CanvasMesh& mesh) {
  if (mesh.vertices.empty()) return;
  const Ref<Text> text = Get<Text>();
  if (!text) return Log::Error("Missing Text component");

  const ShapedText& glyphs = text->Glyphs();
  // The smaller count keeps both arrays in bounds when they disagree.
  const int count = static_cast<int>(std::min(glyphs.size(), mesh.vertices.size() / 4));
  for (int first = 0, last = 0; last < count; ++last) {
    const bool isFeed = glyphs[last].kind == TextGlyph::Kind::LineEnd;
    if (!isFeed && last + 1 < count) continue;
    // The place in the line that does not move.
    const float still = FractionOf(text->Alignment()).x * (last - first - (isFeed && !CountsLineFeed()));
    // For three letters without a feed, a fraction of 0.5 and a spacing of 2, `still` is 1 and the
    // letters move by -2, 0 and 2.
    for (int vertex = 4 * first; vertex < 4 * (last + 1); ++vertex)
      mesh.vertices[vertex].position.x += m_spacing * (vertex / 4 - first - still);
    first = last + 1;
  }
}

}  // namespace ui

// Turns placed glyphs into quads, a layer at a time.
#pragma once

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/text/shaped_text.h"

namespace engine {

/// One coat of paint: a text's shadow, its outline or its face.
struct TextLayer {
  Color top, bottom;  ///< At the height of capitals and on the baseline.
  float outline = 0;
  Vec2 offset;
  bool isFace = false;  ///< Only the face shows colour tags and pictures.
};

struct TextPainter {
  /// One quad for each glyph in reading order, blanks included, on whole pixels counted from the origin.
  CanvasMesh Paint(const TextLayer& layer) const;

  const ShapedText& text;
  std::span<const Vec2> pens;
  std::span<const std::shared_ptr<Sprite>> pictures;
  float size = 0;
  float pixelsPerUnit = 1;
};

}  // namespace engine

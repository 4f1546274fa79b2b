// The graphics beneath a root canvas in the order of drawing, with all that their ancestors do to them.
// Drawing and hit testing both read it, so they cannot disagree. Internal to the canvas.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"

namespace engine {

/// The pointers are good until the end of the frame.
struct CanvasEntry {
  Graphic* graphic = nullptr;
  Mat4 toRoot{1};
  float alpha = 1;
  std::optional<Rect> clip;     ///< In the root's space.
  std::optional<Rect> hitClip;  ///< Shape masks narrow this one too.
  Stencil stencil;
  bool touchable = true;
};

/// What one canvas with an order of its own sorts.
struct CanvasSheet {
  Canvas* canvas = nullptr;
  std::vector<CanvasEntry> entries;
};

/// In the order of the hierarchy; they are not yet sorted.
std::vector<CanvasSheet> WalkCanvas(Canvas& root);

}  // namespace engine

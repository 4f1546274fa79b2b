// Labels, buttons and scrolling text for consoles, asked for afresh in every frame and drawn above everything else.
#pragma once

#include "engine/canvas/alignment.h"
#include "engine/core/event.h"

namespace engine {

struct OverlayStyle {
  float size = 16;
  Color color = kWhite;
  Align align = Align::TopLeft;
};

/// Rectangles are in screen pixels from the top left. What is not asked for in a frame is not shown in it.
class DebugOverlay {
 public:
  /// Raised once a frame, after the updates. Its listeners make the calls below.
  static Event<>& Pass();

  static void Label(const Rect& rect, const std::string& text, const OverlayStyle& style = {});
  /// True in the frame in which it was clicked.
  static bool Button(const Rect& rect, const std::string& text);
  /// Wraps the text. `scroll` is how far it has moved up; pass what the call of the previous frame returned.
  static float ScrollingText(const Rect& rect, const std::string& text, float scroll, const OverlayStyle& style = {});
};

}  // namespace engine

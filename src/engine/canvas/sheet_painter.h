// Keeps the draw list of one canvas, and fills it again only when something in it has changed. Internal to the canvas.
#pragma once

#include "engine/canvas/canvas_mesh.h"

namespace engine {

struct CanvasEntry;

class SheetPainter {
 public:
  /// `origin` is where the root's origin lies on the screen, in pixels.
  const DrawList& Paint(std::span<const CanvasEntry> entries, float pixelsPerUnit, Vec2 origin);

 private:
  struct Stroke {
    std::shared_ptr<const CanvasMesh> mesh;
    Mat4 transform;
    Color tint;
    DrawState state;

    bool operator==(const Stroke&) const = default;
  };

  void Add(const Stroke& stroke);

  std::vector<Stroke> m_strokes;
  DrawList m_list;
};

}  // namespace engine

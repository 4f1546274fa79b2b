// The triangles of one graphic, in its object's local space, and the shapes that graphics are made of.
#pragma once

#include "engine/pictures/sprite.h"
#include "engine/render/draw_list.h"

namespace engine {

struct CanvasMesh {
  /// Consecutive triangles with one texture.
  struct Part {
    std::shared_ptr<Texture> texture;
    size_t firstVertex = 0;
    size_t firstIndex = 0;
  };

  /// What is added from now on has this texture, and may not use earlier vertices. At first there is none: plain white.
  void UseTexture(const std::shared_ptr<Texture>& texture);
  /// Returns its index.
  uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Four vertices: top left, top right, bottom right, bottom left.
  void AddRect(const Rect& rect, const Rect& uv, Color color);
  /// Nine rectangles, whose corners keep their size; where they would overlap they shrink together and stay round.
  void AddSliced(const Rect& rect, const Sprite& sprite, float borderScale, Color color);
  /// The part of the rectangle that a hand sweeps. Both angles are in turns, clockwise from straight up.
  void AddSector(const Rect& rect, const Rect& uv, float from, float sweep, Color color);
  /// At its native size round its pivot, and then transformed. Switches to its texture.
  void AddSprite(const Sprite& sprite, const Mat4& transform, Color color);
  void Append(const CanvasMesh& other);
  void Clear() { *this = {}; }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Part> parts{1};
};

}  // namespace engine

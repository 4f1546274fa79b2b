/*
 * Gathers canvas shapes into one vertex array and one index array, divided into parts by texture.
 * UseTexture opens a part, and the shapes added after it belong to that part until the next one
 * opens. Indices count from the start of the whole mesh, so Append has to shift those it takes
 * over. `parts` must hold at least one part whenever a texture is chosen or a mesh is appended.
 */
#include "engine/canvas/canvas_mesh.h"

namespace engine {

void CanvasMesh::UseTexture(const std::shared_ptr<Texture>& texture) {
  if (parts.back().texture == texture) return;
  // A last part that has received no vertices is replaced, so switching textures twice in a row
  // leaves no empty part between.
  if (parts.back().firstVertex == vertices.size()) parts.pop_back();
  parts.push_back({texture, vertices.size(), indices.size()});
}

uint32_t CanvasMesh::AddVertex(Vec2 position, Vec2 uv, Color color) {
  vertices.push_back({Vec3(position, 0), uv, Pixel::From(color)});
  return static_cast<uint32_t>(vertices.size() - 1);
}

void CanvasMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void CanvasMesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // Top left, top right, bottom right, bottom left: both triangles run clockwise with y pointing
  // up, as do those of the other shapes.
  for (Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
    AddVertex(rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, color);
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void CanvasMesh::AddSliced(const Rect& rect, const Sprite& sprite, float borderScale, Color color) {
  const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
  float scale = borderScale / sprite.Density();
  for (int axis : {0, 1}) {
    // Shrinks the borders when they do not fit: 20 and 20 in a width of 30 give 0.75, so each
    // takes 15 and the middle has no width. One scale serves both axes, which keeps the corners in
    // proportion.
    if (const float both = low[axis] + high[axis]; both > 0) scale = std::min(scale, rect.Size()[axis] / both);
  }
  const Rect uv = sprite.Uv();
  const Vec2 uvPerPixel = uv.Size() / sprite.rect.Size();
  const std::array cuts{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
  const std::array uvCuts{uv.Min(), uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel, uv.Max()};

  const auto first = static_cast<uint32_t>(vertices.size());
  for (int y = 0; y < 4; ++y) {
    // The 16 vertices are shared by the nine cells, so the vertex above a corner is 4 further on.
    for (int x = 0; x < 4; ++x) AddVertex({cuts[x].x, cuts[y].y}, {uvCuts[x].x, uvCuts[y].y}, color);
  }
  for (uint32_t y = 0; y < 3; ++y) {
    for (uint32_t x = 0; x < 3; ++x) {
      const uint32_t corner = first + y * 4 + x;
      AddTriangle(corner + 4, corner + 5, corner + 1);
      AddTriangle(corner + 1, corner, corner + 4);
    }
  }
}

void CanvasMesh::AddSector(const Rect& rect, const Rect& uv, float from, float sweep, Color color) {
  const auto addAt = [&](Vec2 fraction) {
    return AddVertex(rect.Min() + rect.Size() * fraction, uv.Min() + uv.Size() * fraction, color);
  };
  const auto addOnEdge = [&](float turns) {
    const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger component pushes the point out to the rectangle's edge. Turns run
    // clockwise from the top: 0.25 is the middle of the right side, 0.125 the top right corner.
    return addAt(0.5f + hand * 0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
  };
  const uint32_t centre = addAt({0.5f, 0.5f});
  uint32_t previous = addOnEdge(from);
  const float to = from + sweep;
  // The corners lie at the odd eighths of a turn.
  for (int eighth = FloorToInt(from * 8) + 1; eighth / 8.f < to; ++eighth) {
    const uint32_t next = addOnEdge(eighth / 8.f);
    AddTriangle(centre, std::exchange(previous, next), next);
  }
  AddTriangle(centre, previous, addOnEdge(to));
}

void CanvasMesh::AddSprite(const Sprite& sprite, const Mat4& transform, Color color) {
  const Vec2 size = sprite.NativeSize();
  UseTexture(sprite.texture);
  const size_t first = vertices.size();
  AddRect({-size.x * sprite.pivot.x, -size.y * sprite.pivot.y, size.x, size.y}, sprite.Uv(), color);
  // Only the new vertices are transformed. The rectangle was laid out with the pivot at the
  // origin, so that is the point the transform turns and scales about.
  for (Vertex& vertex : std::span(vertices).subspan(first)) vertex.position = transform * Vec4(vertex.position, 1);
}

void CanvasMesh::Append(const CanvasMesh& other) {
  const auto offset = static_cast<uint32_t>(vertices.size());
  for (const Part& part : other.parts) {
    // A part with the same texture as the last one simply continues it. This runs before the
    // arrays grow, because indices.size() must still be the old count.
    if (part.texture != parts.back().texture) {
      parts.push_back({part.texture, offset + part.firstVertex, indices.size() + part.firstIndex});
    }
  }
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (uint32_t index : other.indices) indices.push_back(offset + index);
}

}  // namespace engine

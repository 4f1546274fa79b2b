// Flat geometry gathered into as few draw calls as its overlaps allow, and the way it is handed in to be drawn.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Pixel color = kWhitePixel;
};

/// Clockwise from the bottom left, and the two triangles between them.
std::array<Vertex, 4> CornersOf(const Rect& rect, const Rect& uv, Color color = kWhite);
inline constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

/// What the triangles of one draw call share.
struct DrawState {
  std::shared_ptr<Texture> texture;    ///< The shader's "_MainTex"; none is plain white.
  std::shared_ptr<Material> material;  ///< None is the texture times the vertex colour, blended by alpha.
  std::optional<Rect> clip;            ///< In the list's space.
  Stencil stencil;                     ///< When it is off, the material's applies.

  bool operator==(const DrawState&) const = default;
};

/// The picture is that of drawing everything in the order it was added, but an addition joins an earlier batch of the
/// same state when nothing between them overlaps it. A list may be kept for as long as it is right.
class DrawList {
 public:
  struct Batch {
    DrawState state;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Rect> covered;  ///< The bounds of each addition.
    bool solid = true;          ///< Every vertex colour is opaque.
  };

  void Clear() { m_batches.clear(); }
  /// Three indices to a triangle. `transform` takes the vertices into the list's space.
  void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    const Mat4& transform = Mat4(1));
  /// Four vertices to a quad, in order round it.
  void AddQuads(const DrawState& state, std::span<const Vertex> vertices, const Mat4& transform = Mat4(1));
  void AddRect(const DrawState& state, const Rect& rect, const Rect& uv, Color color, const Mat4& transform = Mat4(1));

  /// One draw call each.
  std::span<const Batch> Batches() const { return m_batches; }

 private:
  Batch& BatchFor(const DrawState& state, const Rect& bounds);

  std::vector<Batch> m_batches;
};

/// Where a list appears in one frame.
struct ListPlacement {
  enum class Space {
    Overlay,  ///< In screen pixels, above what every camera draws.
    World,    ///< Sorted among the world's drawables by each camera that sees it.
  };

  const DrawList* list = nullptr;  ///< Has to last until the frame is drawn.
  Space space = Space::Overlay;
  Mat4 transform{1};               ///< From the list's space into `space`.
  int sortingOrder = 0;            ///< Higher is drawn later; lists that tie are drawn in the order they were placed.
  int layer = 0;                   ///< World only: cameras whose mask lacks this layer leave the list out.
  const Object* camera = nullptr;  ///< World only: when set, no other camera draws the list.
};

/// Raised each time that a picture is about to be drawn, so never without a graphics context. Listeners append.
Event<std::vector<ListPlacement>&>& PlacingLists();

}  // namespace engine

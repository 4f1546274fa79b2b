/*
 * Gathers triangles into batches that can each be drawn in one call. AddRect builds on AddQuads,
 * and that on AddTriangles, which checks the indices, moves the vertices into the list's space and
 * appends them to the batch that BatchFor picks. Batches stay in drawing order.
 */
#include "engine/render/draw_list.h"

#include <ranges>

#include "engine/core/service.h"

namespace engine {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap and
// neighbouring tiles can still be batched.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// Needs at least one vertex; AddTriangles has made sure of that by its index check.
Rect BoundsOf(std::span<const Vertex> vertices) {
  Vec2 low(vertices.front().position), high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct Placing {
  Event<std::vector<ListPlacement>&> event;
};

}  // namespace

// Walks from the newest batch back and stops at the first one that the bounds overlap, since going
// further would put the addition beneath it. That batch itself may still be joined, because its
// state is compared before the stop. With batches A and B, an addition in A's state joins A if it
// is clear of B, and otherwise starts a third batch.
DrawList::Batch& DrawList::BatchFor(const DrawState& state, const Rect& bounds) {
  Batch* earliest = nullptr;
  for (Batch& batch : m_batches | std::views::reverse) {
    if (batch.state == state) earliest = &batch;
    if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return Overlap(bounds, other); })) break;
  }
  return earliest ? *earliest : m_batches.emplace_back(Batch{state});
}

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const Mat4& transform) {
  if (indices.empty()) return;
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
    throw Error("{} indices do not make triangles of {} vertices", indices.size(), vertices.size());
  }
  std::vector<Vertex> placed(vertices.begin(), vertices.end());
  for (Vertex& vertex : placed) vertex.position = transform * Vec4(vertex.position, 1);
  const Rect bounds = BoundsOf(placed);
  if (state.clip && !Overlap(bounds, *state.clip)) return;

  Batch& batch = BatchFor(state, bounds);
  // Indices are shifted before the vertices go in, while size() is still the old count: after 4
  // vertices, 0, 1, 2 become 4, 5, 6.
  for (const uint32_t index : indices) batch.indices.push_back(batch.vertices.size() + index);
  batch.vertices.insert(batch.vertices.end(), placed.begin(), placed.end());
  batch.covered.push_back(bounds);
  batch.solid = batch.solid && std::ranges::all_of(placed, [](const Vertex& vertex) { return vertex.color.a == 255; });
}

void DrawList::AddQuads(const DrawState& state, std::span<const Vertex> vertices, const Mat4& transform) {
  std::vector<uint32_t> indices;
  indices.reserve(vertices.size() / 4 * 6);
  // A count that is no multiple of four yields indices past the end, so AddTriangles throws: 5
  // vertices give a highest index of 7.
  for (uint32_t first = 0; first < vertices.size(); first += 4) {
    for (const uint32_t corner : kQuadIndices) indices.push_back(first + corner);
  }
  AddTriangles(state, vertices, indices, transform);
}

void DrawList::AddRect(const DrawState& state, const Rect& rect, const Rect& uv, Color color, const Mat4& transform) {
  AddQuads(state, CornersOf(rect, uv, color), transform);
}

std::array<Vertex, 4> CornersOf(const Rect& rect, const Rect& uv, Color color) {
  const auto corner = [&](float across, float up) {
    const Vec2 along(across, up);
    return Vertex{Vec3(rect.Min() + rect.Size() * along, 0), uv.Min() + uv.Size() * along, Pixel::From(color)};
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Event<std::vector<ListPlacement>&>& PlacingLists() { return Service<Placing>().event; }

}  // namespace engine

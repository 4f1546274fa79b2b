/*
 * Turns canvas entries into draw calls in two steps. Paint gathers a stroke for each visible entry
 * and compares them with the strokes of the last rebuild; if they differ, Add fills the list again
 * from them. The returned list is a member, so a later Paint can change what the caller refers to.
 */
#include "engine/canvas/sheet_painter.h"

#include "engine/canvas/canvas_walk.h"

namespace engine {
namespace {

/// Scaled text is painted at one of a few steps, so that a window that pops up does not paint its letters every frame.
float PaintingScale(const Mat4& toRoot) {
  const float scale = std::max(glm::length(Vec2(toRoot[0])), glm::length(Vec2(toRoot[1])));
  // Negated so that a scale that is not a number ends here too.
  if (!(scale > 0.6f)) return 0.5f;
  // The steps are powers of the square root of 2: 1.4 becomes about 1.41 and 1.5 becomes 2. The
  // 0.01 keeps a scale a hair above a step from jumping to the next.
  return scale < 1.2f ? 1 : std::min(std::exp2(std::ceil(std::log2(scale) * 2 - 0.01f) / 2), 128.f);
}

}  // namespace

const DrawList& SheetPainter::Paint(std::span<const CanvasEntry> entries, float pixelsPerUnit, Vec2 origin) {
  std::vector<Stroke> strokes;
  strokes.reserve(entries.size());
  for (const CanvasEntry& entry : entries) {
    Graphic& graphic = *entry.graphic;
    // A hidden stencil entry takes no tint and is kept even when its graphic is transparent.
    const Color tint = entry.stencil.hidden ? kWhite : graphic.Tint() * kWhite.WithAlpha(entry.alpha);
    if (tint.a <= 0 || (graphic.Alpha() <= 0 && !entry.stencil.hidden)) continue;
    Mat4 transform = entry.toRoot;
    float density = pixelsPerUnit;
    if (graphic.FollowsPixels()) {
      density *= PaintingScale(transform);
      // Rounds to whole pixels on the screen, then goes back to units: at 2 pixels per unit and an
      // origin of 0.5, 3.1 lands on pixel 7 and becomes 3.25.
      const Vec2 snapped = (glm::round(origin + Vec2(transform[3]) * pixelsPerUnit) - origin) / pixelsPerUnit;
      transform[3] = Vec4(snapped, transform[3].z, 1);
    }
    strokes.push_back({graphic.Mesh(density), transform, tint, {nullptr, graphic.material, entry.clip, entry.stencil}});
  }
  // Meshes compare by pointer, so a changed graphic must return another mesh object to be noticed.
  if (strokes != m_strokes) {
    m_strokes = std::move(strokes);
    m_list.Clear();
    for (const Stroke& stroke : m_strokes) Guarded("drawing a graphic", [&] { Add(stroke); });
  }
  return m_list;
}

void SheetPainter::Add(const Stroke& stroke) {
  const CanvasMesh& mesh = *stroke.mesh;
  DrawState state = stroke.state;
  for (size_t i = 0; i < mesh.parts.size(); ++i) {
    const CanvasMesh::Part& part = mesh.parts[i];
    const CanvasMesh::Part end =
        i + 1 < mesh.parts.size() ? mesh.parts[i + 1] : CanvasMesh::Part{{}, mesh.vertices.size(), mesh.indices.size()};
    std::vector<Vertex> vertices(mesh.vertices.begin() + part.firstVertex, mesh.vertices.begin() + end.firstVertex);
    std::vector<uint32_t> indices(mesh.indices.begin() + part.firstIndex, mesh.indices.begin() + end.firstIndex);
    // Indices count from the start of the mesh: 12 becomes 2 in a part whose first vertex is 10.
    for (uint32_t& index : indices) index -= part.firstVertex;
    if (stroke.tint != kWhite) {
      for (Vertex& vertex : vertices) vertex.color = Pixel::From(vertex.color.ToColor() * stroke.tint);
    }
    state.texture = part.texture;
    m_list.AddTriangles(state, vertices, indices, stroke.transform);
  }
}

}  // namespace engine

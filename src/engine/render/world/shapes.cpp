/*
 * Turns meshes, sprites, masks and lines into the geometry of draw calls. Sprites and masks share
 * one quad builder, while lines are rebuilt for each view because their ribbon has to face the
 * camera. The corners and indices are kept in members of the component, since the call refers to
 * them after Fill has returned.
 */
#include "engine/render/world/shapes.h"

#include "engine/render/world/enabled.h"

namespace engine {
namespace {

void ShapeSprite(const Sprite& sprite, Vec2 mirror, std::array<Vertex, 4>& corners, DrawCall& call) {
  corners = CornersOf(sprite.WorldRect(), sprite.Uv());
  // Mirrors about the pivot, which is the origin: with flipX, a corner at x = 0.3 moves to -0.3.
  for (Vertex& corner : corners) corner.position *= Vec3(mirror, 1);
  call.vertices = corners;
  call.indices = kQuadIndices;
  call.texture = sprite.texture;
  call.solid = true;
}

}  // namespace

void Model::SetShape(const std::string& name) {
  std::shared_ptr<Mesh> shape = Mesh::Shape(name);
  // Thrown before mesh is touched, so a wrong name leaves the old shape. An empty name is let
  // through and can clear the mesh, which matches what ShapeName returns without one.
  if (!shape && !name.empty()) throw Error("there is no shape \"{}\"", name);
  mesh = std::move(shape);
}

// Needs no check for a null mesh: PartCount is then 0, and CallFor does not get here.
void Model::Fill(int part, const View&, DrawCall& call) { mesh->Fill(part, call); }

void WorldSprite::Fill(int, const View&, DrawCall& call) {
  if (sprite) ShapeSprite(*sprite, {flipX ? -1 : 1, flipY ? -1 : 1}, m_corners, call);
}

void WorldMask::OnEnable() { Enabled<WorldMask>::Add(this); }
void WorldMask::OnDisable() { Enabled<WorldMask>::Remove(this); }

DrawCall WorldMask::CallFor(StencilWrite write) {
  DrawCall call{.model = GetObject().WorldMatrix(), .stencil = {StencilTest::Always, write, 0, true}};
  if (sprite) ShapeSprite(*sprite, Vec2(1), m_corners, call);
  return call;
}

void WorldLine::Fill(int, const View& view, DrawCall& call) {
  m_vertices.clear();
  m_indices.clear();
  const Mat4 toView = local ? view.worldToView * call.model : view.worldToView;
  // A closed line starts at index 0, whose previous point is the last: with 4 points, (0 + 4 - 1)
  // % 4 = 3. An open one starts at 1 and has one segment fewer. Without points the loop, and so
  // the modulo, is never reached.
  for (size_t index = closed ? 0 : 1; index < points.size(); ++index) {
    const Vec3 previous = points[(index + points.size() - 1) % points.size()];
    AddSegment(toView * Vec4(previous, 1), toView * Vec4(points[index], 1), view);
  }
  // The vertices are in view space already, so the inverse cancels the view matrix. The object's
  // own matrix was read above, before this overwrites it.
  call.model = glm::inverse(view.worldToView);
  call.vertices = m_vertices;
  call.indices = m_indices;
}

/// In view space. Three strips side by side: the outer two are a pixel wide and fade to nothing.
void WorldLine::AddSegment(Vec3 from, Vec3 to, const View& view) {
  // The last element of a projection matrix is 1 for an orthographic one and 0 for a perspective
  // one.
  const bool orthographic = view.projection[3].w == 1;
  const auto first = static_cast<uint32_t>(m_vertices.size());
  for (const auto& [point, u] : {std::pair(from, 0.f), std::pair(to, 1.f)}) {
    // Perpendicular to both the segment and the line of sight, which turns the ribbon's flat side
    // to the camera.
    const Vec3 side = Normalized(glm::cross(orthographic ? kForward : point, to - from));
    // The size of a pixel in world units at this depth. With projection[1].y = 1, a depth of 10
    // and a height of 1000, it is 2 * 10 / 1000 = 0.02.
    const float pixel = 2 * (orthographic ? 1 : std::abs(point.z)) / (view.projection[1].y * view.viewport.height);
    // Half the solid part. A width of 0.05 with pixels of 0.02 gives 0.015; a line thinner than a
    // pixel gives 0 and consists of the two fading strips alone.
    const float core = std::max(width - pixel, 0.f) / 2;
    m_vertices.push_back({point - side * (core + pixel), {u, 0}, {255, 255, 255, 0}});
    m_vertices.push_back({point - side * core, {u, 0}});
    m_vertices.push_back({point + side * core, {u, 1}});
    m_vertices.push_back({point + side * (core + pixel), {u, 1}, {255, 255, 255, 0}});
  }
  // Each end has four vertices, so strip + 4 is the same place at the other end. The first strip
  // is 0, 1, 5 and 5, 4, 0.
  for (uint32_t strip = first; strip < first + 3; ++strip) {
    m_indices.insert(m_indices.end(), {strip, strip + 1, strip + 5, strip + 5, strip + 4, strip});
  }
}

void Model::Describe(Type<Model>& type) {
  type.Base<Drawable>().Field("mesh", &Model::mesh).Property("shape", &Model::ShapeName, &Model::SetShape);
}

void WorldSprite::Describe(Type<WorldSprite>& type) {
  type.Base<Drawable>()
      .Field("sprite", &WorldSprite::sprite)
      .Field("flipX", &WorldSprite::flipX)
      .Field("flipY", &WorldSprite::flipY)
      .Field("masking", &WorldSprite::masking);
}

void WorldMask::Describe(Type<WorldMask>& type) {
  type.Base<Component>()
      .Field("sprite", &WorldMask::sprite)
      .Field("backOrder", &WorldMask::backOrder)
      .Field("frontOrder", &WorldMask::frontOrder);
}

void WorldLine::Describe(Type<WorldLine>& type) {
  type.Base<Drawable>()
      .Field("points", &WorldLine::points)
      .Field("local", &WorldLine::local)
      .Field("closed", &WorldLine::closed)
      .Field("width", &WorldLine::width);
}

}  // namespace engine

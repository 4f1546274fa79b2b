/*
 * Builds the named shapes out of curved or flat grids. Shape picks a builder, each builder
 * describes its surfaces as functions from texture coordinates to points, and AddSurface turns
 * those into vertices, normals and indices. Surfaces are appended to part 0, which has to exist
 * first. Fill later checks a part before handing it to a draw call.
 */
#include "engine/render/mesh.h"

#include "engine/core/types/type.h"

namespace engine {
namespace {

struct SurfacePoint {
  Vec3 position, normal;
};

/// Adds a grid over the unit square of texture coordinates. Seen from the front, u runs right and v up.
void AddSurface(Mesh& mesh, int columns, int rows, const std::function<SurfacePoint(Vec2)>& pointAt) {
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const SurfacePoint point = pointAt(uv);
      const auto here = static_cast<uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back({point.position, uv});
      mesh.normals.push_back(point.normal);
      if (row == 0 || column == 0) continue;
      // The vertex one row down in the same column. The first row and column are skipped because
      // they have no cell behind them. In a 1 by 1 grid, `here` is 3 and `below` is 1, which gives
      // 0, 2, 3 and 3, 1, 0, both clockwise from the front.
      const uint32_t below = here - columns - 1;
      mesh.parts[0].insert(mesh.parts[0].end(), {below - 1, here - 1, here, here, below, below - 1});
    }
  }
}

void AddFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
  AddSurface(mesh, 1, 1, [&](Vec2 uv) {
    return SurfacePoint{center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), glm::cross(up, right)};
  });
}

/// The horizontal direction for a texture coordinate; the middle of the texture faces -z.
Vec3 Around(float u) { return {-std::sin(2 * kPi * u), 0, std::cos(2 * kPi * u)}; }

void AddCube(Mesh& mesh) {
  for (const Vec3 out : {kRight, -kRight, kForward, -kForward}) AddFace(mesh, out / 2.f, glm::cross(out, kUp), kUp);
  // The top and bottom need another up direction, as the cross product of kUp with itself is zero.
  for (const Vec3 out : {kUp, -kUp}) AddFace(mesh, out / 2.f, glm::cross(out, kForward), kForward);
}

void AddSphere(Mesh& mesh) {
  AddSurface(mesh, 32, 16, [](Vec2 uv) {
    // v runs from the bottom pole at 0 through the equator at 0.5 to the top pole at 1.
    const Vec3 out = Around(uv.x) * std::sin(kPi * uv.y) - kUp * std::cos(kPi * uv.y);
    return SurfacePoint{out / 2.f, out};
  });
}

void AddCylinder(Mesh& mesh) {
  constexpr int kSides = 24;
  AddSurface(mesh, kSides, 1,
             [](Vec2 uv) { return SurfacePoint{Around(uv.x) / 2.f + kUp * (uv.y - 0.5f), Around(uv.x)}; });
  AddSurface(mesh, kSides, 1, [](Vec2 uv) { return SurfacePoint{(Around(uv.x) * (1 - uv.y) + kUp) / 2.f, kUp}; });
  // Here v runs from the centre to the rim, the reverse of the top cap, so that the triangles face
  // down. Caps do not share the wall's vertices, which keeps the edge sharp in the normals.
  AddSurface(mesh, kSides, 1, [](Vec2 uv) { return SurfacePoint{(Around(uv.x) * uv.y - kUp) / 2.f, -kUp}; });
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Shape(std::string_view name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  mesh->parts.resize(1);
  if (name == "quad") AddFace(*mesh, Vec3(0), kRight, kUp);
  if (name == "floor") AddFace(*mesh, Vec3(0), kRight, kForward);
  if (name == "strip") AddFace(*mesh, -kForward / 2.f, kRight, kForward);
  if (name == "cube") AddCube(*mesh);
  if (name == "sphere") AddSphere(*mesh);
  if (name == "cylinder") AddCylinder(*mesh);
  // An unknown name has added no vertices, and so gives null.
  return mesh->vertices.empty() ? nullptr : mesh;
}

std::shared_ptr<Mesh> Mesh::Copy() const {
  auto copy = std::make_shared<Mesh>();
  copy->name = name;
  copy->vertices = vertices;
  copy->normals = normals;
  copy->parts = parts;
  return copy;
}

void Mesh::Fill(int part, DrawCall& call) const {
  // The empty test must come before the search for the largest index, which needs at least one
  // element. A refused part leaves the call as it was.
  if (part < 0 || part >= std::ssize(parts) || parts[part].empty()) return;
  if (std::ranges::max(parts[part]) >= vertices.size()) return;
  call.vertices = vertices;
  call.indices = parts[part];
  if (normals.size() == vertices.size()) call.normals = normals;
}

void Mesh::Describe(Type<Mesh>& type) {
  type.Field("name", &Mesh::name).Static("Shape", &Mesh::Shape).Method("Copy", &Mesh::Copy);
}

}  // namespace engine

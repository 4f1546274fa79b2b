// Triangles in space.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// A triangle faces the side from which its corners are seen clockwise. Changes show in the next frame.
class Mesh : public Object {
 public:
  /// A new mesh, one unit across and centred on the origin unless it says otherwise; null for any other name.
  ///   "quad"      in the x-y plane, facing -z
  ///   "floor"     in the x-z plane, facing +y, with the top of its texture toward +z
  ///   "strip"     a floor that runs from the origin to z = -1
  ///   "cube", "sphere", "cylinder" (along y)
  static std::shared_ptr<Mesh> Shape(std::string_view name);
  std::shared_ptr<Mesh> Copy() const;

  /// Whether every index names a vertex, and there is a normal for each vertex or for none. Others are not drawn.
  bool IsSound() const;

  std::string name;
  std::vector<Vertex> vertices;
  std::vector<Vec3> normals;
  std::vector<std::vector<uint32_t>> parts;  ///< The triangles' indices, one list for each material.
};

}  // namespace engine

// Triangles in space.
#pragma once

#include "engine/render/draw_call.h"

namespace engine {

/// A triangle faces the side from which its corners are seen clockwise. Changes show in the next frame.
class Mesh : public Object {
 public:
  static void Describe(Type<Mesh>& type);

  /// A new mesh, one unit across and centred on the origin unless it says otherwise; null for any other name.
  ///   "quad"      in the x-y plane, facing -z
  ///   "floor"     in the x-z plane, facing +y, with the top of its texture toward +z
  ///   "strip"     a floor that runs from the origin to z = -1
  ///   "cube", "sphere", "cylinder" (along y)
  static std::shared_ptr<Mesh> Shape(std::string_view name);
  std::shared_ptr<Mesh> Copy() const;

  /// Gives the call the triangles of one part: none when there is no such part, or an index names no vertex.
  void Fill(int part, DrawCall& call) const;

  std::string name;
  std::vector<Vertex> vertices;
  std::vector<Vec3> normals;                 ///< One for each vertex, or none.
  std::vector<std::vector<uint32_t>> parts;  ///< The triangles' indices, one list for each material.
};

}  // namespace engine

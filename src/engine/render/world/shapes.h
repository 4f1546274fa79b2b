// The drawables: meshes, sprites and lines.
#pragma once

#include "engine/pictures/sprite.h"
#include "engine/render/mesh.h"
#include "engine/render/world/drawable.h"

namespace engine {

class Model : public Drawable {
 public:
  static void Describe(Type<Model>& type);

  /// Takes a mesh of Mesh::Shape. Throws Error for any other name.
  void SetShape(const std::string& name);
  std::string ShapeName() const { return mesh ? mesh->name : ""; }
  int PartCount() const override { return mesh ? static_cast<int>(mesh->parts.size()) : 0; }

  std::shared_ptr<Mesh> mesh;

 protected:
  void Fill(int part, const View& view, DrawCall& call) override;
};

/// A sprite in its object's x-y plane, with its pivot at the origin.
class WorldSprite : public Drawable {
 public:
  enum class Masking { None, Inside, Outside };

  static void Describe(Type<WorldSprite>& type);

  std::shared_ptr<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  Masking masking = Masking::None;  ///< Where it shows, with regard to the masks that cover its sorting order.

 protected:
  void Fill(int part, const View& view, DrawCall& call) override;

 private:
  std::array<Vertex, 4> m_corners;
};

/// Not seen itself. It masks the world sprites that ask for it and whose order is above backOrder, up to frontOrder.
class WorldMask : public Component {
 public:
  static void Describe(Type<WorldMask>& type);

  bool Covers(int sortingOrder) const { return sortingOrder > backOrder && sortingOrder <= frontOrder; }
  /// Good until it is asked again.
  DrawCall CallFor(StencilWrite write);

  std::shared_ptr<Sprite> sprite;
  int backOrder = INT16_MIN;
  int frontOrder = INT16_MAX;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::array<Vertex, 4> m_corners;
};

/// A ribbon through points that always faces the camera. Its edges are smooth, and it is never thinner than a pixel.
class WorldLine : public Drawable {
 public:
  static void Describe(Type<WorldLine>& type);

  std::vector<Vec3> points;
  bool local = false;  ///< The points are in the object's space, and not in the world's.
  bool closed = false;
  float width = 0.01f;  ///< In world units.

 protected:
  void Fill(int part, const View& view, DrawCall& call) override;

 private:
  void AddSegment(Vec3 from, Vec3 to, const View& view);

  std::vector<Vertex> m_vertices;
  std::vector<uint32_t> m_indices;
};

}  // namespace engine

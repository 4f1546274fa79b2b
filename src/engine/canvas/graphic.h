// The base of whatever is drawn on a canvas, and of the effects that rework its triangles.
#pragma once

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

/// As it stands it is a plain rectangle. A graphic of one's own overrides BuildMesh, and perhaps Contains.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type);

  bool touchable = true;               ///< Takes the pointer, however transparent it is.
  std::shared_ptr<Material> material;  ///< Null blends the texture by its alpha.

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { Change(m_color, color); }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

  /// A second colour that multiplies the first. Controls show their state with it.
  Color Tint() const;
  /// In real time, so that it works in a paused game.
  void FadeTint(Color to, float seconds);

  /// The point is in local space.
  virtual bool Contains(Vec2 point) { return Frame().LocalRect().Contains(point); }

  /// Built again only after InvalidateMesh, or for another rectangle or number of screen pixels to a local unit.
  const std::shared_ptr<const CanvasMesh>& Mesh(float pixelsPerUnit = 1);
  void InvalidateMesh() { m_mesh = nullptr; }
  /// Whether the mesh is made for the screen's pixels, and has to be drawn with its origin on one.
  virtual bool FollowsPixels() const { return false; }

 protected:
  virtual void BuildMesh(CanvasMesh& mesh);
  /// BuildMesh and then the effects.
  virtual CanvasMesh BuildWithEffects();
  void ApplyEffects(CanvasMesh& mesh);
  float PixelsPerUnit() const { return m_pixelsPerUnit; }

  /// Stores a value that the mesh depends on. True when it differs.
  template <class T>
  bool Change(T& member, std::type_identity_t<T> value) {
    if (member == value) return false;
    member = std::move(value);
    InvalidateMesh();
    return true;
  }

 private:
  Color m_color;
  Color m_tintFrom, m_tintTo;
  double m_tintStart = 0;
  float m_tintSeconds = 0;

  std::shared_ptr<const CanvasMesh> m_mesh;
  Rect m_meshRect;
  float m_pixelsPerUnit = 1;
};

/// Reworks the mesh of the graphic on its object each time that it is built.
class MeshEffect : public Widget {
 public:
  static void Describe(Type<MeshEffect>& type) { type.Base<Widget>(); }
  virtual void Modify(CanvasMesh& mesh) = 0;

 protected:
  void InvalidateMesh();
  void OnEnable() override { InvalidateMesh(); }
  void OnDisable() override { InvalidateMesh(); }
};

/// Fades, locks or lets the pointer through everything at and beneath its object.
class GraphicGroup : public Widget {
 public:
  static void Describe(Type<GraphicGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool touchable = true;
};

}  // namespace engine

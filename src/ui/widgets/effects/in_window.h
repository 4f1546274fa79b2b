// Components that sort, clip and mask world drawables that lie inside a screen.
#pragma once

#include "engine/anim/figures.h"
#include "engine/canvas/masks.h"
#include "engine/canvas/text/text.h"
#include "ui/prelude.h"

namespace ui {

/// In its first frame it raises all beneath it that would be drawn under its canvas.
class UDepth : public Component {
 public:
  int sortingOrder = 0;  ///< That canvas's.

  static void Describe(Type<UDepth>& type) { type.Base<Component>().Property("sortingOrder", &UDepth::sortingOrder); }

 private:
  void OnFirstFrame() override;
};

/// Gives its drawables' materials the rectangle of the mask above it, as "_ClipRect", for their shader to cut to.
class ClippableRenderers : public Component, public Clippable {
 public:
  bool clippable = true;
  std::vector<Ref<Drawable>> renderers;

  void RecalculateClipping() override;
  /// The rectangle is in the space of the root canvas, whose origin must be the world's.
  void SetClipRect(const Rect& rect, bool valid) override;
  /// Renderers are not culled by their mask, and have no soft edge.
  void Cull(const Rect&, bool) override {}
  void SetClipSoftness(Vec2) override {}

  static void Describe(Type<ClippableRenderers>& type);

 private:
  void OnEnable() override { RecalculateClipping(); }
  void OnDisable() override { Register(false); }
  void OnDestroy() override;
  void OnParentChanged() override { RecalculateClipping(); }
  /// Leaves its mask, and registers with the one that now clips it, if it is to be clipped.
  void Register(bool clipped);
  Vec4 WorldRect(const Rect& rect, Vec3 canvasScale) const;

  Ref<RectMask> mask;  ///< The one it is registered with.
};

struct MaterialRefInfo {
  std::shared_ptr<Material> material;
  int refCount = 0;
};

/// Replaces materials by copies that test the stencil. All with one stencil id and one source share a copy.
class UIChangeEffStencil : public Component {
 public:
  std::vector<Ref<Drawable>> renderers;
  std::vector<Ref<SkeletonGraphic>> skeletonGraphics;
  int stencilID = 0, StencilOp = 0, StencilComp = 0;

  static void Describe(Type<UIChangeEffStencil>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  std::shared_ptr<Material> CopyOf(std::shared_ptr<Material> source, std::optional<int> queue);

  std::optional<std::shared_ptr<Material>> materialID;  ///< The last source; only its copy is given back.
};

/// Hands materials a perspective of their own, as "_Projection" and "_Dis".
class PerspectiveSet : public Component {
 public:
  std::shared_ptr<Material> material;
  bool bSprite = false;  ///< The first text with sprites, on or beneath it, gets `childSubMeshMaterial`.
  std::shared_ptr<Material> childSubMeshMaterial;

  static void Describe(Type<PerspectiveSet>& type);

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  Routine SetUpSprites();
};

}  // namespace ui

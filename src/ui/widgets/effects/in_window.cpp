/*
 * Fits world drawables into a canvas by raising sorting orders, passing a mask's rectangle to
 * materials, swapping materials for stencil copies and writing a projection for shaders. The
 * components work independently of one another. Clipping is driven from outside: a component
 * registers with its mask and then receives rectangles through SetClipRect. Stencil copies sit in
 * one table, counted by use and shared by all UIChangeEffStencil instances.
 */
#include "ui/widgets/effects/in_window.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/screen.h"
#include "ui/windows/window_manager.h"

namespace ui {
namespace {

constexpr int kSkeletonQueue = 3002;

struct StencilCopies {
  /// By stencil id and source.
  std::map<std::pair<int, std::shared_ptr<Material>>, MaterialRefInfo> materialDic;
};

// An element at or above the base keeps its order: with a base of 100, one at 150 is untouched.
// Holder is separate from T because the member may belong to a base class, as with WorldParticles
// and Drawable.
template <class T, class Holder>
void RaiseAll(const SceneObject& root, int Holder::* order, int base) {
  for (const Ref<T>& element : root.GetAllInChildren<T>(false)) {
    if ((*element).*order < base) (*element).*order = AddOrders((*element).*order, base);
  }
}

void Project(const std::shared_ptr<Material>& material) {
  if (!material) return;
  // The aspect ratio is the screen's at this moment; a later resize has no effect until this runs
  // again for the material.
  material->values.Set(
      "_Projection", glm::perspectiveRH_NO(60 * kRadiansPerDegree, Screen::Size().x / Screen::Size().y, 0.3f, 1000.f));
  material->values.Set("_Dis", -8.6602545f);
}

}  // namespace

void UDepth::OnFirstFrame() {
  const Ref<Canvas> canvas = GetObject().GetInParents<Canvas>();
  if (!canvas) return;
  sortingOrder = canvas->order;
  RaiseAll<Canvas>(GetObject(), &Canvas::order, sortingOrder);
  RaiseAll<Drawable>(GetObject(), &Drawable::sortingOrder, sortingOrder);
  RaiseAll<SortGroup>(GetObject(), &SortGroup::sortingOrder, sortingOrder);
  RaiseAll<WorldParticles>(GetObject(), &Drawable::sortingOrder, sortingOrder);
}

// Changing `clippable` from code registers nothing by itself; this must be called afterwards.
void ClippableRenderers::RecalculateClipping() { Register(clippable && IsRunning()); }

void ClippableRenderers::Register(bool clipped) {
  const Ref<RectMask> found = clipped ? RectMask::For(GetObject()) : nullptr;
  // The old mask is left when it differs from the new one or has stopped running. `found` is read
  // only if it equals the non-null `mask`, so it cannot be null there.
  if (mask && (mask != found || !found->IsRunning())) mask->RemoveClippable(*this);
  if (found && found->IsRunning()) found->AddClippable(*this, *this);
  mask = found;
}

void ClippableRenderers::OnDestroy() {
  if (mask) mask->RemoveClippable(*this);
}

void ClippableRenderers::SetClipRect(const Rect& rect, bool valid) {
  const auto manager = WindowManager::Get();
  if (!clippable || !manager || !manager->uiBaseCanvas) return;
  for (const Ref<Drawable>& renderer : renderers) {
    const auto material = renderer && renderer->IsRunning() ? renderer->OwnMaterial() : nullptr;
    if (!material) continue;
    // With an invalid rectangle the material keeps the "_ClipRect" it had.
    if (valid) material->values.Set("_ClipRect", WorldRect(rect, manager->uiBaseCanvas->GetObject().LocalScale()));
    material->values.Set("_Clipping", 0.f);
  }
}

Vec4 ClippableRenderers::WorldRect(const Rect& rect, Vec3 canvasScale) const {
  if (!mask) return {};
  Mat4 matrix = mask->GetObject().WorldMatrix();
  // The rectangle is already in canvas units, so the canvas's scale replaces the mask's own on the
  // diagonal. The zero w below drops the translation. With an unrotated mask and a scale of 0.01,
  // corners (-200, -100) and (200, 100) become (-2, -1, 2, 1).
  for (int axis = 0; axis < 3; ++axis) matrix[axis][axis] = canvasScale[axis];
  return {Vec2(matrix * Vec4(rect.Min(), 0, 0)), Vec2(matrix * Vec4(rect.Max(), 0, 0))};
}

void ClippableRenderers::Describe(Type<ClippableRenderers>& type) {
  using Self = ClippableRenderers;
  type.Base<Component>()
      .Field("clippable", &Self::clippable)
      .Field("renderers", &Self::renderers)
      .Method("RecalculateClipping", &Self::RecalculateClipping)
      .Method("SetClipRect", &Self::SetClipRect)
      .Method("Cull", &Self::Cull)
      .Method("SetClipSoftness", &Self::SetClipSoftness);
}

void UIChangeEffStencil::OnCreate() {
  for (const Ref<Drawable>& renderer : renderers) {
    if (renderer) renderer->SetMaterial(CopyOf(renderer->SharedMaterial(), std::nullopt));
  }
  for (const Ref<SkeletonGraphic>& graphic : skeletonGraphics) {
    if (graphic) graphic->material = CopyOf(graphic->material, kSkeletonQueue);
  }
}

std::shared_ptr<Material> UIChangeEffStencil::CopyOf(std::shared_ptr<Material> source, std::optional<int> queue) {
  materialID = source;
  MaterialRefInfo& info = Service<StencilCopies>().materialDic[{stencilID, source}];
  // Only the first use creates the copy and writes the stencil values and the queue; later ones
  // get it as it stands. Three renderers with one id and source make one copy with a count of 3.
  if (info.refCount++ > 0) return info.material;
  // A null source gets a blank material, shared under the null key like any other.
  info.material = source ? source->Copy() : std::make_shared<Material>();
  info.material->values.Set("_Stencil", static_cast<float>(stencilID));
  info.material->values.Set("_StencilOp", static_cast<float>(StencilOp));
  info.material->values.Set("_StencilComp", static_cast<float>(StencilComp));
  if (queue) info.material->queue = *queue;
  return info.material;
}

void UIChangeEffStencil::OnDestroy() {
  // Unset means that nothing was copied, which differs from a copied null source.
  if (!materialID) return;
  auto& copies = Service<StencilCopies>().materialDic;
  // The key is built from the present stencilID, so that must not change after OnCreate or the
  // entry will not be found.
  const auto found = copies.find({stencilID, *materialID});
  if (found != copies.end() && --found->second.refCount == 0) copies.erase(found);
}

void UIChangeEffStencil::Describe(Type<UIChangeEffStencil>& type) {
  using Self = UIChangeEffStencil;
  type.Base<Component>()
      .Field("renderers", &Self::renderers)
      .Field("skeletonGraphics", &Self::skeletonGraphics)
      .Field("stencilID", &Self::stencilID)
      .Field("StencilOp", &Self::StencilOp)
      .Field("StencilComp", &Self::StencilComp);
}

void PerspectiveSet::OnFirstFrame() { Project(material); }

void PerspectiveSet::OnEnable() {
  if (bSprite) StartRoutine(SetUpSprites());
}

Routine PerspectiveSet::SetUpSprites() {
  // Sprites that a text receives during the frame of enabling are still found, as the search waits
  // for the next one.
  co_await NextFrame();
  const auto texts = GetObject().GetAllInChildren<Text>(false);
  const auto found = std::ranges::find_if(texts, [](const Ref<Text>& text) { return text->Sprites() != nullptr; });
  if (found != texts.end()) (*found)->material = childSubMeshMaterial;
  // This runs at each enabling with `bSprite` set, whereas `material` gets its projection only in
  // the first frame.
  Project(childSubMeshMaterial);
}

void PerspectiveSet::Describe(Type<PerspectiveSet>& type) {
  using Self = PerspectiveSet;
  type.Base<Component>()
      .Field("material", &Self::material)
      .Field("bSprite", &Self::bSprite)
      .Field("childSubMeshMaterial", &Self::childSubMeshMaterial);
}

}  // namespace ui

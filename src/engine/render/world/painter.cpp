/*
 * Paints a frame from the enabled drawables and from the lists gathered when the painter is built.
 * For each camera it collects an item per visible part and per list, sorts them by rank and draws
 * them in two passes, opaque and then blended, with the camera's command lists run around them. On
 * the screen, the overlay lists follow after the cameras. The device keeps the view it was last
 * given, so a step that changes it for a moment has to set it back.
 */
#include "engine/render/world/painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/clock.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/world/command_list.h"
#include "engine/render/world/enabled.h"

namespace engine {
namespace {

/// Where something stands among the others in its group.
struct Rank {
  // Ranks sort ascending, so the sign of the depth picks the direction. At a distance of 5 an
  // opaque part gets 50000 and a blended one -50000, which puts near opaque parts first and far
  // blended parts first.
  Rank(int sortingOrder, int queue, float distance, size_t arrival)
      : blended(queue > Material::kLastOpaqueQueue),
        sortingOrder(sortingOrder),
        queue(queue),
        // In steps, so that rounding does not reorder what lies in one plane.
        depth(RoundToInt((blended ? -distance : distance) * 1e4)),
        arrival(arrival) {}
  auto operator<=>(const Rank&) const = default;

  // The order of these members matters twice. The defaulted comparison goes through them from top
  // to bottom, and depth is initialised from blended, which therefore has to come before it.
  bool blended;
  int sortingOrder, queue, depth;
  size_t arrival;
};

// The fourth column of the matrix is the object's origin, so this is its depth along the view and
// not the length of the line to the camera.
float Distance(const View& view, const Mat4& model) { return (view.worldToView * model[3]).z; }

/// The ranks of the groups round an object, the outermost first. `groups` numbers them as they are met.
std::vector<Rank> GroupRanks(Ref<SceneObject> object, const View& view, std::map<const SortGroup*, size_t>& groups,
                             size_t arrival) {
  std::vector<Rank> ranks;
  for (; object; object = object->Parent()) {
    const Ref<SortGroup> group = object->Get<SortGroup>();
    // A disabled group does not end the walk; groups further out still count.
    if (!group || !group->IsEnabled()) continue;
    // The walk goes outwards, so each rank is put in front of those found before. try_emplace
    // keeps the number of the group's first arrival, which gives all its members the same rank at
    // this level and keeps two groups with equal order and depth from mixing.
    ranks.emplace(ranks.begin(), group->sortingOrder, Material::kBlendedQueue, Distance(view, object->WorldMatrix()),
                  groups.try_emplace(group.Get(), arrival).first->second);
  }
  return ranks;
}

}  // namespace

/// One part of a drawable, or a whole list.
struct Painter::Item {
  // Compared one by one from the front: the enclosing groups from the outermost in, then the
  // item's own rank. This is what keeps a group together among everything else.
  std::vector<Rank> ranks;
  Drawable* drawable = nullptr;
  int part = 0;
  // Points into m_placements, which does not change after the constructor. When it is set,
  // drawable is null.
  const ListPlacement* placement = nullptr;
};

Painter::Painter(Device& device) : m_device(device) {
  PlacingLists().Raise(m_placements);
  // Painting a placement dereferences its list, so those without one are dropped here.
  std::erase_if(m_placements, [](const ListPlacement& placement) { return !placement.list; });
  // A stable sort, so that lists of equal order keep the order in which they were gathered.
  std::ranges::stable_sort(m_placements, {}, &ListPlacement::sortingOrder);

  const bool lit = !Enabled<Light>::All().empty() && Graphics::Settings().pixelLights > 0;
  // Lights are appended as they are enabled, so the last is the latest. back() needs the check for
  // an empty list made above.
  const Light* light = lit ? Enabled<Light>::All().back().Get() : nullptr;
  ShaderValues& values = device.FrameValues();
  // The direction points from the surface to the light, hence the minus, and its w of 0 marks it
  // as a direction. Without a light it is up, and the black colour below cancels it.
  values.Set("uToLight", Vec4(light ? light->GetObject().Rotation() * -kForward : kUp, 0));
  values.Set("uLightColor", light ? Lerp(kBlack, light->color, light->intensity) : kBlack);
  values.Set("uAmbient", Graphics::AmbientLight());
  values.Set("uTime", static_cast<float>(Clock::Now()));
}

void Painter::PaintTextures() {
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->target) Paint(*camera);
  }
}

void Painter::PaintScreen() {
  constexpr float kOverlayDepth = 1e4;
  // One unit is one pixel, with the origin in a corner of the screen and room for depths from
  // -10000 to 10000.
  const View overlay{
      .viewport = {0, 0, Screen::Width(), Screen::Height()},
      .projection = glm::orthoLH_NO(0.f, Screen::Size().x, 0.f, Screen::Size().y, -kOverlayDepth, kOverlayDepth)};
  m_device.SetView(overlay);
  m_device.ClearDepthAndStencil();
  const Ref<Camera> first = Camera::Main();
  // The whole screen is blackened unless the main camera will clear all of it anyway. A camera
  // with a smaller viewport would leave the rest with old pixels.
  if (!first || first->clearing != Camera::Clearing::Color || first->CurrentView().viewport != overlay.viewport) {
    m_device.ClearColor(kBlack);
  }
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->target) Paint(*camera);
  }

  // Each camera has set its own view and left its depths behind. Without this reset, the world
  // could hide the overlay.
  m_device.SetView(overlay);
  m_device.ClearDepthAndStencil();
  for (const ListPlacement& placement : m_placements) {
    if (placement.space == ListPlacement::Space::Overlay) Paint(placement);
  }
}

void Painter::Paint(const Camera& camera) {
  const View view = camera.CurrentView();
  // Besides saving work, this keeps a height of zero from WorldLine, which divides by it.
  if (view.viewport.IsEmpty()) return;
  m_device.SetView(view);
  if (camera.clearing == Camera::Clearing::Color) m_device.ClearColor(camera.background);
  if (camera.clearing != Camera::Clearing::Nothing) m_device.ClearDepthAndStencil();

  const std::vector<Item> items = SortedItems(camera, view);
  // Each item has at least its own rank, so ranks[0] exists. blended is compared first, so the
  // sorted items split at one point; with nothing blended that is the end, and the second span is
  // empty.
  const auto firstBlended = std::ranges::find_if(items, [](const Item& item) { return item.ranks[0].blended; });
  Run(camera, DrawStage::BeforeOpaque, view);
  Paint(std::span(items.begin(), firstBlended), view);
  Run(camera, DrawStage::AfterOpaque, view);
  Run(camera, DrawStage::BeforeBlended, view);
  Paint(std::span(firstBlended, items.end()), view);
  Run(camera, DrawStage::AfterBlended, view);
  // Filtered before the last stage, so what that stage draws keeps its edges as they are.
  if (camera.edgeFilter > 0) m_device.FilterEdges(camera.edgeFilter);
  Run(camera, DrawStage::Last, view);
}

std::vector<Painter::Item> Painter::SortedItems(const Camera& camera, const View& view) const {
  std::vector<Item> items;
  std::map<const SortGroup*, size_t> groups;
  for (const Ref<Drawable>& drawable : Enabled<Drawable>::All()) {
    if (!camera.Sees(drawable->GetObject().Layer())) continue;
    const float distance = Distance(view, drawable->GetObject().WorldMatrix());
    for (int part = 0; part < drawable->PartCount(); ++part) {
      const std::shared_ptr<Material> material = drawable->SharedMaterial(part);
      // items.size() serves as the arrival number. It differs for each item, so ties fall back to
      // the order of enabling and the unstable sort below cannot shuffle them from frame to frame.
      std::vector<Rank> ranks = GroupRanks(&drawable->GetObject(), view, groups, items.size());
      ranks.emplace_back(drawable->sortingOrder, material ? material->queue : Material::kBlendedQueue, distance,
                         items.size());
      items.push_back({std::move(ranks), drawable.Get(), part});
    }
  }
  for (const ListPlacement& placement : m_placements) {
    // A placement that names no camera is for all of them.
    const bool mine = !placement.camera || placement.camera == &camera;
    if (placement.space != ListPlacement::Space::World || !mine || !camera.Sees(placement.layer)) continue;
    const Rank rank(placement.sortingOrder, Material::kBlendedQueue, Distance(view, placement.transform), items.size());
    items.push_back({.ranks = {rank}, .placement = &placement});
  }
  std::ranges::sort(items, {}, &Item::ranks);
  return items;
}

/// Plain sprites that follow one another, and differ only in pose and in their part of one texture, make one draw call.
void Painter::Paint(std::span<const Item> items, const View& view) {
  DrawCall batch;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  const auto flush = [&] {
    // Also covers the first call, when nothing has been collected yet.
    if (indices.empty()) return;
    Draw({.vertices = vertices, .indices = indices, .texture = batch.texture, .tint = batch.tint, .solid = true});
    vertices.clear();
    indices.clear();
  };

  for (const Item& item : items) {
    const auto* sprite = dynamic_cast<const WorldSprite*>(item.drawable);
    // Whatever cannot join a batch first flushes it, since the sorted order must hold on the
    // screen too.
    if (!sprite || sprite->masking != WorldSprite::Masking::None) {
      flush();
      Paint(item, view);
      continue;
    }
    const DrawCall call = item.drawable->CallFor(item.part, view);
    const bool isPlain = !call.material && !call.overrides;
    // A batch has one texture and one tint, so a change in either ends it.
    if (!isPlain || call.texture != batch.texture || call.tint != batch.tint) flush();
    if (!isPlain) {
      Draw(call);
      continue;
    }
    batch = call;
    // Must come before the corners are added, while vertices.size() is still the number of the
    // sprite's first corner. With one sprite of four corners in the batch, indices 0 to 3 of the
    // next become 4 to 7.
    for (const uint32_t index : call.indices) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    // Corners are moved into the world here, because one call has a single matrix and the sprites
    // have different poses.
    for (const Vertex& corner : call.vertices) vertices.push_back({call.model * Vec4(corner.position, 1), corner.uv});
  }
  flush();
}

void Painter::Paint(const Item& item, const View& view) {
  if (item.placement) return Paint(*item.placement);
  const DrawCall call = item.drawable->CallFor(item.part, view);
  const auto* sprite = dynamic_cast<const WorldSprite*>(item.drawable);
  if (sprite && sprite->masking != WorldSprite::Masking::None) return PaintMasked(*sprite, call);
  Draw(call);
}

void Painter::Paint(const ListPlacement& placement) {
  for (const DrawList::Batch& batch : placement.list->Batches()) {
    Draw({.vertices = batch.vertices,
          .indices = batch.indices,
          .model = placement.transform,
          .material = batch.state.material.get(),
          .texture = batch.state.texture,
          .clip = batch.state.clip,
          .stencil = batch.state.stencil,
          .solid = batch.solid});
  }
}

// Each covering mask raises the stencil where it is drawn, the sprite is tested against that, and
// the masks then lower it again so that the next sprite starts from the same values. On a stencil
// of zeros, a sprite that no mask covers shows nowhere if Inside and everywhere if Outside.
void Painter::PaintMasked(const WorldSprite& sprite, DrawCall call) {
  const auto drawMasks = [&](StencilWrite write) {
    for (const Ref<WorldMask>& mask : Enabled<WorldMask>::All()) {
      if (mask->Covers(sprite.sortingOrder)) Draw(mask->CallFor(write));
    }
  };
  call.stencil.test = sprite.masking == WorldSprite::Masking::Inside ? StencilTest::Less : StencilTest::Equal;
  drawMasks(StencilWrite::Increment);
  Draw(call);
  drawMasks(StencilWrite::Decrement);
}

void Painter::Run(const Camera& camera, DrawStage stage, const View& view) {
  for (const std::shared_ptr<CommandList>& list : camera.Commands(stage)) {
    for (const CommandList::Command& command : list->Commands()) {
      const auto& target = command.target;
      // Without a target a command works on the camera's own view. An empty target has no pixels
      // to draw to.
      if (target && target->Pixels().Bounds().IsEmpty()) continue;
      if (command.kind == CommandList::Kind::Grab) {
        if (target) m_device.Grab(target);
      } else if (command.kind == CommandList::Kind::Filter) {
        // The quad runs from -1 to 1 on both axes, which is all of clip space, so it needs no
        // camera matrices.
        m_device.SetView({target ? target : view.target, target ? target->Pixels().Bounds() : view.viewport});
        const std::array<Vertex, 4> corners = CornersOf({-1, -1, 2, 2}, {0, 0, 1, 1});
        Draw({.vertices = corners,
              .indices = kQuadIndices,
              .material = command.material.get(),
              .overrides = &command.values});
      } else {
        DrawCall call{.model = command.transform};
        if (command.mesh) command.mesh->Fill(command.part, call);
        // Replaces the whole call, transform included, so the command's material has to be set
        // after it.
        if (command.drawable) call = command.drawable->CallFor(command.part, view);
        call.material = command.material.get();
        if (target) m_device.SetView({target, target->Pixels().Bounds(), view.worldToView, view.projection});
        Draw(call);
      }
      // Set back after each command, as the next may have no target and count on the camera's
      // view.
      m_device.SetView(view);
    }
  }
}

// All drawing here passes through this, so that each call gets the global values.
void Painter::Draw(const DrawCall& call) { m_device.Draw(call, Graphics::Globals()); }

}  // namespace engine

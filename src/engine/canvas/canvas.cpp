/*
 * Fits root canvases to the screen or to a camera's view, and has them drawn and touched. Enabled
 * canvases enter a shared list, which refits the roots and then flushes the layout, and which
 * paints their sheets when placements are gathered. Touch lookups walk the same sheets, but take
 * the graphics from last to first. A screen point becomes a world point on the root's plane, and
 * from there a point in the root's or the graphic's own space.
 */
#include "engine/canvas/canvas.h"

#include <ranges>

#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/input/pointer_router.h"
#include "engine/canvas/layout/layout.h"
#include "engine/render/screen.h"
#include "engine/render/world/camera.h"

namespace engine {

/// The running canvases, and what is done for all of them in each frame.
class CanvasList : public Object {
 public:
  CanvasList() {
    Service<PointerRouter>();
    Engine::On(Phase::Layout).Add(this, &CanvasList::LayOut);
    Screen::Resized().Add(this, &CanvasList::LayOut);
    PlacingLists().Add(this, &CanvasList::Place);
  }

  std::vector<Ref<Canvas>> Roots() const {
    std::vector<Ref<Canvas>> roots;
    std::ranges::copy_if(running, std::back_inserter(roots), [](const Ref<Canvas>& each) { return each->IsRoot(); });
    return roots;
  }

  Ref<SceneObject> ObjectAt(Vec2 screenPoint) const {
    Ref<SceneObject> top;
    std::tuple<float, int> topRank;
    for (const Ref<Canvas>& root : Roots()) {
      const Vec3 world = root->ScreenToWorld(screenPoint);
      // Infinity puts a canvas without a viewer above any camera's: (infinity, 0) outranks (5,
      // 100), as the sheet's order only decides between equal passes.
      const float pass = root->Viewer() ? root->Viewer()->order : std::numeric_limits<float>::infinity();
      for (const CanvasSheet& sheet : WalkCanvas(*root)) {
        const std::tuple rank(pass, sheet.canvas->order);
        // Equal ranks go on to the test, so the later of two equals wins.
        if (top && rank < topRank) continue;
        if (const Ref<SceneObject> hit = Hit(sheet, world, root->GetObject().ToLocal(world))) {
          top = hit;
          topRank = rank;
        }
      }
    }
    return top;
  }

  std::vector<Ref<Canvas>> running;

 private:
  static Ref<SceneObject> Hit(const CanvasSheet& sheet, Vec3 world, Vec2 inRoot) {
    // Later entries are drawn over earlier ones, so the first hit from the back is the topmost.
    // The clip is tested in the root's space, the graphic in its own.
    for (const CanvasEntry& entry : sheet.entries | std::views::reverse) {
      if (!entry.touchable || !entry.graphic->touchable || (entry.hitClip && !entry.hitClip->Contains(inRoot)))
        continue;
      SceneObject& object = entry.graphic->GetObject();
      // A graphic scaled to nothing has no inverse transform that could bring the point into its
      // space.
      const bool hasArea = glm::determinant(glm::mat2(entry.toRoot)) != 0;
      if (hasArea && entry.graphic->Contains(object.ToLocal(world))) return &object;
    }
    return nullptr;
  }

  void LayOut() {
    // Roots take their size from the screen, so they are fitted before the flush lays out what
    // depends on it.
    for (const Ref<Canvas>& root : Roots()) root->Refit();
    Layout::Flush();
  }

  void Place(std::vector<ListPlacement>& placements) {
    for (const Ref<Canvas>& root : Roots()) {
      // A World canvas stays in the world even when there is no camera to view it.
      const bool isOverlay = root->space != CanvasSpace::World && !root->Viewer();
      for (const CanvasSheet& sheet : WalkCanvas(*root)) {
        placements.push_back({
            .list = &sheet.canvas->m_painter.Paint(sheet.entries, root->Scale(), root->ScreenArea().Center()),
            .space = isOverlay ? ListPlacement::Space::Overlay : ListPlacement::Space::World,
            .transform = root->GetObject().WorldMatrix(),
            .sortingOrder = sheet.canvas->order,
            .layer = sheet.canvas->GetObject().Layer(),
            .camera = root->space == CanvasSpace::Camera ? root->camera.Get() : nullptr,
        });
      }
    }
  }
};

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
  Ref<Canvas> root = object.Get<Canvas>();
  // Goes on to the top instead of stopping at the nearest canvas; each one found higher up
  // replaces the last.
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (const Ref<Canvas> canvas = above->Get<Canvas>()) root = canvas;
  }
  return root;
}

Ref<SceneObject> Canvas::ObjectAt(Vec2 screenPoint) { return Service<CanvasList>().ObjectAt(screenPoint); }

Ref<Camera> Canvas::Viewer() const {
  if (space == CanvasSpace::Overlay) return nullptr;
  // A Camera canvas returns its own camera even when that is empty, which makes it an overlay.
  // Only a World canvas falls back to the main one.
  return camera || space == CanvasSpace::Camera ? camera : Camera::Main();
}

Rect Canvas::ScreenArea() const {
  return Viewer() ? Viewer()->PixelArea() : Rect{0, 0, Screen::Size().x, Screen::Size().y};
}

float Canvas::Scale() const {
  // The lower limit of 1 prevents a division by zero. A 1920 by 1440 screen and a 1280 by 720
  // design give ratios of 1.5 and 2: Expand takes 1.5, Shrink 2, and Match at 0.5 about 1.73.
  const Vec2 ratio = glm::max(ScreenArea().Size(), 1.f) / glm::max(designSize, 1.f);
  switch (fit) {
    case CanvasFit::Expand:
      return std::min(ratio.x, ratio.y);
    case CanvasFit::Shrink:
      return std::max(ratio.x, ratio.y);
    case CanvasFit::Match:
      return std::pow(ratio.x, 1 - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
    case CanvasFit::Pixels:
      break;
  }
  return 1;
}

void Canvas::Refit() {
  SceneObject& object = GetObject();
  // A canvas that was not fitted and still is not keeps the transform it was given. One that has
  // just stopped being fitted goes on, and is reset to the origin, no rotation and a scale of 1.
  const bool wasFitted = std::exchange(m_fitted, space != CanvasSpace::World && IsRoot());
  if (!m_fitted && !wasFitted) return;

  const Rect area = ScreenArea();
  Vec3 centre(area.Center(), 0);
  Quat rotation(1, 0, 0, 0);
  float unit = m_fitted ? Scale() : 1;
  if (const Ref<Camera> viewer = m_fitted ? Viewer() : nullptr) {
    // Half the height that the camera sees at `distance`: 100 for a field of view of 90 degrees
    // and a distance of 100.
    const float halfHeight =
        viewer->orthographic ? viewer->halfHeight : distance * std::tan(viewer->fieldOfView / 2 * kRadiansPerDegree);
    centre = viewer->GetObject().Position() + viewer->GetObject().Forward() * distance;
    rotation = viewer->GetObject().Rotation();
    // World units to a pixel, times pixels to a canvas unit: a half height of 5 over 1000 pixels
    // gives 0.01, and at a scale of 2 a canvas unit is 0.02.
    unit *= 2 * halfHeight / std::max(area.height, 1.f);
  }
  const Ref<SceneObject> parent = m_fitted ? object.Parent() : nullptr;
  // The target is in world space, so the parent's position, rotation and scale are taken out here
  // and in the next two steps.
  object.Place(parent ? parent->ToLocal(centre) : m_fitted ? centre : Vec3(0));
  object.SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
  object.SetLocalScale(unit / (parent ? parent->WorldScale() : Vec3(1)));
  // The frame is in canvas units: 1920 by 1440 pixels at a scale of 1.5 are 1280 by 960.
  Frame().Impose(m_fitted ? std::optional(area.Size() / Scale()) : std::nullopt);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  if (!Viewer()) return {screenPoint, 0};
  const auto [origin, direction] = Viewer()->SightThrough(screenPoint);
  const Vec3 normal = GetObject().Forward();
  // Follows the line of sight to where it meets the canvas's plane; the quotient is how many times
  // `direction` fits in between.
  return origin + direction * (glm::dot(GetObject().Position() - origin, normal) / glm::dot(direction, normal));
}

Vec2 Canvas::WorldToScreen(Vec3 point) const { return Viewer() ? Viewer()->WorldToScreen(point) : point; }

void Canvas::OnAttach() {
  Widget::OnAttach();
  Refit();
}

void Canvas::OnEnable() {
  Service<CanvasList>().running.push_back(this);
  Refit();
}

void Canvas::OnDisable() { std::erase(Service<CanvasList>().running, Ref(this)); }

void Canvas::Describe(Type<Canvas>& type) {
  // A template's components are created children first, and must find the root fitted by then.
  const auto refitting = [&]<class T>(const char* name, T Canvas::* member) {
    type.Field(name, member, [member](Canvas& self, T value) {
      self.*member = std::move(value);
      self.Refit();
    });
  };
  type.Base<Widget>()
      .Field("order", &Canvas::order)
      .Field("ownOrder", &Canvas::ownOrder)
      .Field("touchable", &Canvas::touchable)
      .Property("scale", &Canvas::Scale);
  // These fields feed Refit, so setting one refits at once; the ones above do not enter into it.
  refitting("space", &Canvas::space);
  refitting("camera", &Canvas::camera);
  refitting("distance", &Canvas::distance);
  refitting("designSize", &Canvas::designSize);
  refitting("fit", &Canvas::fit);
  refitting("match", &Canvas::match);
}

}  // namespace engine

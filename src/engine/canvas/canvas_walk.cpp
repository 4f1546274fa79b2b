/*
 * Goes through the objects beneath a root canvas depth first and lists their graphics, parents
 * before children. The state that ancestors build up (transform, alpha, clips, stencil,
 * touchability) is handed down by value, so one branch cannot affect its siblings. The list of
 * sheets is what the whole walk shares; a sheet is passed on as an index because adding another
 * may move them in memory.
 */
#include "engine/canvas/canvas_walk.h"

#include "engine/canvas/masks.h"

namespace engine {
namespace {

// Intersects in the root's space. Rectangles that miss each other give size 0, not a negative one:
// a clip from 0 to 10 and bounds from 20 to 30 give low 20 and 10 - 20 = -10, raised to 0.
Rect Narrowed(const std::optional<Rect>& clip, const Rect& rect, const Mat4& toRoot) {
  const Rect bounds = BoundsOf(rect, toRoot);
  if (!clip) return bounds;
  const Vec2 low = glm::max(clip->Min(), bounds.Min());
  const Vec2 size = glm::max(glm::min(clip->Max(), bounds.Max()) - low, 0.f);
  return {low.x, low.y, size.x, size.y};
}

/// What matters here of one object's components, found in one pass.
struct Roles {
  explicit Roles(SceneObject& object) {
    for (const auto& component : object.ComponentList()) {
      Component* each = component.get();
      // The canvas is taken before the check for being enabled, because Visit must see a disabled
      // one to drop its branch. The other roles come from enabled components alone.
      if (typeid(*each) == typeid(RectTransform) || Take(canvas, each) || !each->IsEnabled()) continue;
      Take(graphic, each) || Take(group, each) || Take(rectMask, each) || Take(shapeMask, each);
    }
  }

  template <class T>
  static bool Take(T*& role, Component* component) {
    // The first component of a kind wins, since a filled role refuses later ones.
    return !role && (role = dynamic_cast<T*>(component));
  }

  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  GraphicGroup* group = nullptr;
  RectMask* rectMask = nullptr;
  ShapeMask* shapeMask = nullptr;
};

class Walker {
 public:
  std::vector<CanvasSheet> sheets;

  /// `state` is what the ancestors do, and already has this object's transform.
  void Visit(SceneObject& object, CanvasEntry state, size_t sheet) {
    const Roles roles(object);
    if (roles.canvas && !roles.canvas->IsEnabled()) return;
    // The root opens the first sheet whatever its ownOrder says. A nested canvas without an order
    // of its own goes on in the sheet around it.
    if (roles.canvas && (sheets.empty() || roles.canvas->ownOrder)) {
      sheet = sheets.size();
      sheets.push_back({roles.canvas});
      // Clips and stencil are left behind, so masks outside this canvas do not cut what is in it.
      state = {.toRoot = state.toRoot, .alpha = state.alpha, .touchable = state.touchable};
    }
    if (roles.canvas) state.touchable &= roles.canvas->touchable;
    if (roles.group) {
      state.alpha *= Clamp01(roles.group->alpha);
      state.touchable &= roles.group->touchable;
    }
    state.graphic = roles.graphic;
    // Narrowed before the entry is added, so the mask cuts its own object's graphic too.
    if (roles.rectMask) state.clip = Narrowed(state.clip, roles.rectMask->Frame().LocalRect(), state.toRoot);
    if (roles.rectMask) state.hitClip = Narrowed(state.hitClip, roles.rectMask->Frame().LocalRect(), state.toRoot);
    if (roles.graphic && roles.shapeMask) return VisitMasked(object, state, sheet, roles.shapeMask->show);
    if (roles.graphic) sheets[sheet].entries.push_back(state);
    VisitChildren(object, state, sheet);
  }

 private:
  void VisitChildren(SceneObject& object, const CanvasEntry& state, size_t sheet) {
    for (const auto& child : object.ChildList()) {
      if (!child->IsActiveSelf()) continue;
      CanvasEntry inner = state;
      inner.toRoot = state.toRoot * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
      Visit(*child, inner, sheet);
    }
  }

  /// The stencil holds how many shapes cover a pixel: the shape counts itself in, and out again after its children.
  void VisitMasked(SceneObject& object, CanvasEntry state, size_t sheet, bool show) {
    if (show) sheets[sheet].entries.push_back(state);
    const uint8_t outside = state.stencil.reference, inside = outside + 1;
    CanvasEntry shape = state;
    shape.alpha = 1;
    // Counts up only where the outer shapes already overlap, so nested masks intersect: with
    // `outside` 1, pixels in both become 2.
    shape.stencil = {StencilTest::Equal, StencilWrite::Increment, outside, true};
    sheets[sheet].entries.push_back(shape);

    state.stencil = {StencilTest::Equal, StencilWrite::Keep, inside};
    // Hits are narrowed to the shape's rectangle, while `clip` stays as it was because the stencil
    // does the cutting.
    state.hitClip = Narrowed(state.hitClip, state.graphic->Frame().LocalRect(), state.toRoot);
    VisitChildren(object, state, sheet);

    // Nested shapes have undone their own counts by now, so the shape's pixels hold `inside` again
    // and go back to `outside` for the siblings that follow.
    shape.stencil = {StencilTest::Equal, StencilWrite::Decrement, inside, true};
    // This entry comes after the children and must not be touched in their place.
    shape.touchable = false;
    sheets[sheet].entries.push_back(shape);
  }
};

}  // namespace

std::vector<CanvasSheet> WalkCanvas(Canvas& root) {
  Walker walker;
  // Sheet 0 does not exist yet; Visit creates it. A disabled root gives an empty result.
  walker.Visit(root.GetObject(), {}, 0);
  return std::move(walker.sheets);
}

}  // namespace engine

/*
 * Scrolls by changing the content's offset within its parent, the window. Drags, the wheel, the
 * bars and gliding all end in Move. OnLateUpdate flushes the layout, then glides or, during a
 * drag, measures the speed, and last lets Report compare the rectangles and tell the bars and
 * listeners. Limits are worked out by Overshoot, which can test a shift before it is made.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/canvas/controls/scroll_feel.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/masks.h"

namespace engine {
namespace {

using enum PointerAction;
using namespace scroll_feel;

/// How far the content follows a pull beyond its end: half as far at first, and never a whole window.
float Yield(float pull, float window) { return window > 0 ? pull * window / (std::abs(pull) + 2 * window) : 0; }

}  // namespace

ScrollView::ScrollView() : PointerHandler({PrepareDrag, BeginDrag, Drag, EndDrag, Scroll}) {}

void ScrollView::OnCreate() {
  if (const Ref<SceneObject> named = content ? nullptr : GetObject().FindDescendant("Content")) {
    content = named->GetOrAdd<RectTransform>();
  }
  SceneObject& window = Window().GetObject();
  // A shape mask already cuts the content, so the rectangle is added only without one.
  if (!window.Get<ShapeMask>()) window.GetOrAdd<RectMask>();
  if (!window.Get<Graphic>() && !Get<Graphic>()) window.Add<Graphic>()->SetColor(kTransparent);
  // No loop arises from this: Report sets the bars quietly, which does not raise Changed.
  if (horizontalBar) horizontalBar->Changed.Add(this, [this](float value) { SetPositionAlong(0, value); });
  if (verticalBar) verticalBar->Changed.Add(this, [this](float value) { SetPositionAlong(1, value); });
}

void ScrollView::OnDisable() {
  m_dragging = false;
  velocity = {};
}

RectTransform& ScrollView::Window() const {
  const Ref<RectTransform> parent = content ? content->Find<RectTransform>("..") : nullptr;
  return parent ? *parent : Frame();
}

Rect ScrollView::ContentRect() const {
  if (!content) return Window().LocalRect();
  const SceneObject& object = content->GetObject();
  const Rect rect =
      BoundsOf(content->LocalRect(), Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale()));
  // Content smaller than the window counts as window-sized, and the pivot decides where the extra
  // goes. With height 40 in a window of 100 and pivot y 1, the corner drops by 60, so the content
  // rests at the top.
  const Vec2 size = glm::max(rect.Size(), Window().Size());
  const Vec2 corner = rect.Min() - (size - rect.Size()) * content->Pivot();
  return {corner.x, corner.y, size.x, size.y};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
  if (limit == ScrollLimit::None) return {};
  const Rect window = Window().LocalRect(), rect = ContentRect();
  // At most one term per axis is nonzero, as the content is never smaller than the window. With a
  // window from 0 to 100 and content from -250 to 50, the second term gives 50, the move up that
  // closes the gap.
  return (glm::min(window.Min() - rect.Min() - shift, 0.f) + glm::max(window.Max() - rect.Max() - shift, 0.f)) * Axes();
}

Vec2 ScrollView::Position() const {
  const Vec2 range = Range(), hidden = Window().LocalRect().Min() - ContentRect().Min();
  // With nothing to scroll there is no division, and the answer is left and top. Window 100,
  // content 300 and 50 hidden below give 50/200 = 0.25.
  return {range.x > kNearEnough ? hidden.x / range.x : 0, range.y > kNearEnough ? hidden.y / range.y : 1};
}

void ScrollView::SetPosition(Vec2 position) {
  for (AxisIndex axis : {0, 1}) SetPositionAlong(axis, position[axis]);
}

void ScrollView::SetPositionAlong(AxisIndex axis, float position) {
  Layout::Flush();
  Vec2 move;
  // What is hidden now less what should be: 50 hidden, range 200 and position 1 give -150, which
  // brings the content's top to the window's.
  move[axis] = (Window().LocalRect().Min() - ContentRect().Min() - Range() * position)[axis];
  velocity[axis] = 0;
  Move(move * Axes());
}

void ScrollView::Move(Vec2 by) {
  if (content && by != Vec2()) content->SetOffset(content->Offset() + by);
}

void ScrollView::OnPointer(PointerEvent& event) {
  const Vec2 point = Window().ScreenToLocal(event.position);
  if (event.action == Drag) {
    if (m_dragging) Follow((point - std::exchange(m_dragPoint, point)) * Axes());
  } else if (event.action == EndDrag) {
    m_dragging = false;
    if (!inertia) velocity = {};
  } else if (event.action == BeginDrag) {
    m_dragging = true;
    // Starts from where the pointer was before this event, so that its movement is not lost to the
    // drag.
    m_dragPoint = Window().ScreenToLocal(event.position - event.delta);
    m_slack = {};
  } else {
    // PrepareDrag lands here as well and does no more than stop the glide.
    velocity = {};
    // When only horizontal scrolling is on, the ordinary wheel moves the content sideways.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Vec2 step = notches * kWheelStep * Axes();
    // Adding the overshoot stops the wheel exactly at the end, even when the limit is elastic.
    if (event.action == Scroll) Move(step + Overshoot(step));
  }
}

void ScrollView::Follow(Vec2 pointerMove) {
  // The slack keeps the content tied to the pointer. In a window of 100, a pull 50 past the end
  // shows 50 * 100 / 250 = 20 and keeps 30 as slack; if the pointer then rests, 30 - 50 + 20 = 0
  // and nothing moves.
  const Vec2 wanted = pointerMove + m_slack, back = Overshoot(wanted), window = Window().Size();
  Vec2 move = wanted + back;
  if (limit == ScrollLimit::Elastic) {
    move -= Vec2(Yield(back.x, window.x), Yield(back.y, window.y));
    m_slack = wanted - move;
  }
  m_draggedThisFrame += move;
  Move(move);
}

void ScrollView::Glide(float seconds) {
  const Vec2 back = Overshoot();
  // The share of the overshoot left after this frame. At 60 frames a second it is about 0.79;
  // being exponential, the return takes equally long at other frame rates.
  const float spring = std::exp(-kSpringRate * seconds);
  Vec2 move;
  for (AxisIndex axis : {0, 1}) {
    // Past the end the speed dies much faster than in free gliding, which keeps 0.12 of it after a
    // second.
    velocity[axis] *= back[axis] != 0 ? spring * spring : std::pow(kSpeedKept, seconds);
    if (std::abs(velocity[axis]) < kSlowest) velocity[axis] = 0;
    // The last bit is closed in one step, as the spring alone would only creep towards it.
    const float pull = std::abs(back[axis]) < kNearEnough ? 1 : 1 - spring;
    move[axis] = velocity[axis] * seconds * Axes()[axis] + back[axis] * pull;
  }
  if (const Vec2 beyond = Overshoot(move); limit == ScrollLimit::Firm && beyond != Vec2()) {
    move += beyond;
    velocity = {};
  }
  // What is left may be too little for a float to take up.
  if (glm::length(move) > kNearEnough / 100) Move(move);
}

void ScrollView::OnLateUpdate() {
  Layout::Flush();
  // Unscaled, so scrolling does not follow changes to the game's time scale.
  const float seconds = Clock::UnscaledDelta();
  const Vec2 dragged = std::exchange(m_draggedThisFrame, {});
  if (!m_dragging) {
    Glide(seconds);
  } else if (seconds > 0) {
    // Blends in this frame's speed, about 28% of it at 60 frames a second. A pointer held still
    // pulls the velocity towards 0, so letting go then causes little or no glide.
    velocity = Lerp(dragged / seconds, velocity, std::exp(-kSpeedFollowingRate * seconds));
  }
  Report();
}

void ScrollView::Report() {
  const std::pair now(Window().LocalRect(), ContentRect());
  // Empty at first, so the first call does report. Comparing rectangles catches layout changes and
  // moves made by other code.
  if (std::exchange(m_reported, now) == now) return;
  for (AxisIndex axis : {0, 1}) {
    const Ref<ScrollBar>& bar = axis == 0 ? horizontalBar : verticalBar;
    if (!bar) continue;
    bar->SetHandleShare(now.second.Size()[axis] > 0 ? now.first.Size()[axis] / now.second.Size()[axis] : 1);
    bar->SetValueQuietly(Position()[axis]);
    bar->GetObject().SetActive(Range()[axis] > kNearEnough);
  }
  Changed.Raise(Position());
}

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<Widget>()
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("limit", &ScrollView::limit)
      .Field("inertia", &ScrollView::inertia)
      .Field("horizontalBar", &ScrollView::horizontalBar)
      .Field("verticalBar", &ScrollView::verticalBar)
      .Field("velocity", &ScrollView::velocity)
      .Property("position", &ScrollView::Position, &ScrollView::SetPosition)
      .Event("change", &ScrollView::Changed);
}

}  // namespace engine

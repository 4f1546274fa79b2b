/*
 * Turns anchors, pivot, offset and lengths into a local rectangle and an object position, and
 * hands changes down to the rectangles below. The setters store their fields and then run Refresh,
 * which derives the size, places the object and stops early when its rectangle stays equal.
 * Movement from outside comes back through OnMoved, which rewrites the offset so that a later
 * Refresh arrives at the same place. Sizes are stored as the excess over the span of the anchors,
 * so SetSize and SetLength depend on the parent's rectangle at the time of the call.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/layout.h"

namespace engine {
namespace {

// The nine presets that do not stretch are cast to Align, so both enums must give them the same
// values; their two anchors then coincide.
std::pair<Vec2, Vec2> AnchorsOf(Anchor preset) {
  switch (preset) {
    case Anchor::StretchTop:
      return {{0, 1}, {1, 1}};
    case Anchor::StretchX:
      return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchBottom:
      return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft:
      return {{0, 0}, {0, 1}};
    case Anchor::StretchY:
      return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::StretchRight:
      return {{1, 0}, {1, 1}};
    case Anchor::Stretch:
      return {{0, 0}, {1, 1}};
    default:
      return {FractionOf(static_cast<Align>(preset)), FractionOf(static_cast<Align>(preset))};
  }
}

// Compares the anchors exactly with each preset's and ignores the pivot. The loop needs Stretch to
// stay the last enumerator.
std::optional<Anchor> PresetOf(RectTransform& rect) {
  for (int i = 0; i <= static_cast<int>(Anchor::Stretch); ++i) {
    if (AnchorsOf(Anchor(i)) == std::pair(rect.AnchorMin(), rect.AnchorMax())) return Anchor(i);
  }
  return std::nullopt;
}

std::array<Vec3, 4> CornersOf(const Rect& rect, const Mat4& transform) {
  const auto at = [&](float x, float y) { return Vec3(transform * Vec4(rect.Min() + rect.Size() * Vec2(x, y), 0, 1)); };
  return {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
}

}  // namespace

Rect BoundsOf(const Rect& rect, const Mat4& transform) {
  const auto [a, b, c, d] = CornersOf(rect, transform);
  // Any corner can be the extreme one after a rotation, so all four are compared. A unit square
  // turned by 45 degrees gets a box about 1.41 wide. Depth is dropped.
  const Vec2 low = glm::min(glm::min(a, b), glm::min(c, d)), high = glm::max(glm::max(a, b), glm::max(c, d));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
  Refresh();
}

void RectTransform::SetAnchor(Anchor preset) {
  const auto [min, max] = AnchorsOf(preset);
  // The pivot goes midway between the anchors: StretchTop gives (0.5, 1), which hangs the
  // rectangle from the parent's top edge. It must be set before SetAnchors, whose Refresh reads
  // it.
  m_pivot = (min + max) / 2.f;
  SetAnchors(min, max);
}

void RectTransform::SetPivot(Vec2 pivot) {
  m_pivot = pivot;
  Refresh();
}

void RectTransform::SetOffset(Vec2 offset) {
  m_offset = offset;
  Refresh();
}

// Under a parent 200 wide with anchors at 0 and 1, a width of 150 is stored as -50.
void RectTransform::SetSize(Vec2 size) { SetExtraSize(size - AnchorSpan()); }

void RectTransform::SetLength(AxisIndex axis, float length) { SetExtra(axis, length - AnchorSpan()[axis]); }

void RectTransform::SetExtraSize(Vec2 extra) {
  m_extra = {extra.x, extra.y};
  Refresh();
}

// Null takes a given length back, so that an axis whose anchors coincide follows its suggested
// length again.
void RectTransform::SetExtra(AxisIndex axis, std::optional<float> extra) {
  m_extra[axis] = extra;
  Refresh();
}

void RectTransform::SuggestLength(AxisIndex axis, float length) {
  if (std::exchange(m_suggested[axis], length) != length) Refresh();
}

void RectTransform::SetCorners(Vec2 low, Vec2 high) {
  // Corners at 10 and 110 with a pivot of 0.5 give an offset of 60. It is stored first because
  // SetExtraSize ends in the Refresh that uses it.
  m_offset = low + (high - low) * m_pivot;
  SetExtraSize(high - low);
}

void RectTransform::SetMargins(Insets margins) {
  if (m_anchorMin == m_anchorMax) std::tie(m_anchorMin, m_anchorMax) = AnchorsOf(Anchor::Stretch);
  for (AxisIndex axis : {0, 1}) {
    // An axis whose anchors coincide keeps its length and offset.
    if (m_anchorMin[axis] == m_anchorMax[axis]) continue;
    // A low margin of 10 and a high one of 20 give an extra length of -30 and, with a pivot of
    // 0.5, an offset of 10 - 15 = -5.
    m_extra[axis] = -margins.Low()[axis] - margins.High()[axis];
    m_offset[axis] = margins.Low()[axis] + *m_extra[axis] * m_pivot[axis];
  }
  Refresh();
}

void RectTransform::DockTo(Edge edge, float inset, float length) {
  const AxisIndex axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
  const bool isHigh = edge == Edge::Right || edge == Edge::Top;
  m_anchorMin[axis] = m_anchorMax[axis] = isHigh;
  // Docked right with inset 5, length 40 and pivot 0.5, the offset is -5 - 20 = -25, which leaves
  // the right side 5 inside the parent's edge.
  m_offset[axis] = isHigh ? -inset - length * (1 - m_pivot[axis]) : inset + length * m_pivot[axis];
  // One that has the size of its content goes on following that.
  if (m_extra[axis] || m_suggested[axis] != length) m_extra[axis] = length;
  Refresh();
}

void RectTransform::Impose(std::optional<Vec2> size) {
  if (std::exchange(m_imposed, size) != size) Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const { return CornersOf(m_rect, GetObject().WorldMatrix()); }

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const Ref<Canvas> root = Canvas::RootOf(GetObject());
  // Without a root canvas, screen points are taken as world points at depth 0.
  return GetObject().ToLocal(root ? root->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
  const Ref<Canvas> root = Canvas::RootOf(GetObject());
  const Vec3 world = GetObject().ToWorld(Vec3(localPoint, 0));
  return root ? root->WorldToScreen(world) : Vec2(world);
}

// Looks past parents that have no RectTransform. Such a parent counts as a rectangle of the
// nearest one's size, centred on its own origin: 200 by 100 starts at (-100, -50). With none
// above, the result is empty and the anchors add nothing.
Rect RectTransform::ParentRect() const {
  const Ref<SceneObject> parent = GetObject().Parent();
  const Ref<RectTransform> nearest = parent ? parent->GetInParents<RectTransform>() : nullptr;
  if (!nearest) return {};
  const Vec2 size = nearest->Size();
  return &nearest->GetObject() == parent.Get() ? nearest->m_rect : Rect{-size.x / 2, -size.y / 2, size.x, size.y};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot also picks the point between the anchors: in a parent from -100 to 100, anchors 0
  // and 1 with a pivot of 0.25 meet at -50.
  return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

Vec2 RectTransform::ComputeSize() const {
  const Vec2 parent = ParentRect().Size();
  Vec2 size = parent * (m_anchorMax - m_anchorMin);
  for (AxisIndex axis : {0, 1}) {
    // Counts only while the anchors coincide and no length is given or suggested: in a parent 300
    // wide the width is 300 with both anchors at 0.5, and 0 with both at 0.
    const float inherited = m_anchorMin[axis] == 0.5f ? parent[axis] : 0;
    size[axis] += HasLength(axis) ? m_extra[axis].value_or(0) : m_suggested[axis].value_or(inherited);
  }
  return size;
}

void RectTransform::Refresh() {
  Layout::CountWork();
  const Vec2 size = m_imposed ? *m_imposed : ComputeSize();
  // An imposed rectangle is centred on the object's origin, whatever the pivot.
  const Vec2 corner = -size * (m_imposed ? Vec2(0.5f) : m_pivot);
  const Vec3 position(AnchorPoint() + m_offset, GetObject().LocalPosition().z);
  if (!m_imposed && position != GetObject().LocalPosition()) GetObject().Place(position);

  // The rectangle is relative to the object's own origin, so a mere move leaves it equal and the
  // children need no work.
  const Rect before = std::exchange(m_rect, {corner.x, corner.y, size.x, size.y});
  if (before == m_rect) return;
  RefreshChildren(GetObject());
  // A new pivot shifts the rectangle without resizing it. That concerns the children, but neither
  // the layout nor the widgets.
  if (before.Size() == size) return;
  Layout::Invalidate(GetObject());
  for (const Ref<Widget>& widget : GetObject().GetAll<Widget>()) {
    // A widget still without a frame is skipped, since Frame dereferences it.
    if (widget && widget->m_frame) widget->OnResized();
  }
}

// Passes through children without a rectangle, as ParentRect looks past them too. It stops at the
// first one on each branch, whose own Refresh carries on from there.
void RectTransform::RefreshChildren(SceneObject& object) {
  for (const Ref<SceneObject>& child : object.Children()) {
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    rect ? rect->Refresh() : RefreshChildren(*child);
  }
}

void RectTransform::OnAttach() {
  GetObject().SetPlacement(this);
  // Derives the offset from where the object stands, so that the Refresh after it does not move
  // the object.
  OnMoved();
  Refresh();
}

void RectTransform::OnMoved() {
  const Vec2 position = GetObject().LocalPosition();
  // During assembly the position is itself the offset, and SetOffset then places the object. Later
  // it is a real position: 30 with an anchor point of -100 gives an offset of 130.
  if (GetObject().IsAssembling()) return SetOffset(position);
  if (!m_imposed) m_offset = position - AnchorPoint();
}

void RectTransform::OnReparented(Keep kept) {
  // Measures the offset afresh against the new parent. Otherwise the old offset holds and Refresh
  // moves the object to suit the new anchors' place.
  if (kept == Keep::World) OnMoved();
  Refresh();
}

void RectTransform::OnEnable() {
  Refresh();
  Layout::Invalidate(GetObject());
}

void RectTransform::OnDisable() { Layout::Invalidate(GetObject()); }
void RectTransform::OnChildrenChanged() { Layout::Invalidate(GetObject()); }
void Widget::InvalidateLayout() { Layout::Invalidate(GetObject()); }

void RectTransform::Describe(Type<RectTransform>& type) {
  using Self = RectTransform;
  using Length = std::optional<float>;
  // "anchor" reads as null when no preset matches, and writing null centres it. "width" and
  // "height" expose the stored lengths, so null survives there, while "size" reads the computed
  // excess.
  type.Base<Component>()
      .Property("anchor", PresetOf,
                [](Self& self, std::optional<Anchor> to) { self.SetAnchor(to.value_or(Anchor::Center)); })
      .Field("anchorMin", &Self::AnchorMin, [](Self& self, Vec2 min) { self.SetAnchors(min, self.m_anchorMax); })
      .Field("anchorMax", &Self::AnchorMax, [](Self& self, Vec2 max) { self.SetAnchors(self.m_anchorMin, max); })
      .Field("pivot", &Self::Pivot, &Self::SetPivot)
      .Field("offset", &Self::Offset, &Self::SetOffset)
      .Field(
          "width", [](Self& self) { return self.m_extra[0]; }, [](Self& self, Length to) { self.SetExtra(0, to); })
      .Field(
          "height", [](Self& self) { return self.m_extra[1]; }, [](Self& self, Length to) { self.SetExtra(1, to); })
      .Property("size", &Self::ExtraSize, &Self::SetExtraSize)
      .Property("margins", &Self::Margins, &Self::SetMargins)
      .Property("rect", &Self::LocalRect)
      .Method("SetSize", &Self::SetSize)
      .Method("DockTo", &Self::DockTo)
      .Method("WorldCorners", &Self::WorldCorners)
      .Method("ScreenToLocal", &Self::ScreenToLocal)
      .Method("LocalToScreen", &Self::LocalToScreen);
}

void Widget::Describe(Type<Widget>& type) {
  type.Base<Component>().Property("frame", [](Widget& self) { return self.m_frame; });
}

}  // namespace engine

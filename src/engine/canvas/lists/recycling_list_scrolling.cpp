// How a RecyclingList moves: under the pointer, on its own afterwards, and to a row.
#include "engine/canvas/controls/scroll_feel.h"
#include "engine/canvas/lists/recycling_list.h"

namespace engine {

using enum PointerAction;
using namespace scroll_feel;

RecyclingList::RecyclingList() : PointerHandler({PrepareDrag, BeginDrag, Drag, EndDrag, Scroll}) {}

// With nothing to scroll this is 0 in a horizontal list and 1 in a vertical one. Otherwise a pull
// beyond an end takes it outside 0 to 1.
double RecyclingList::GetNormalizedPosition() const {
  const double fraction = Range() > 0 ? m_scroll / Range() : 0;
  return Params().horizontal ? fraction : 1 - fraction;
}

void RecyclingList::SetNormalizedPosition(double position) {
  m_glide.reset();
  m_velocity = 0;
  SetScroll(Limited(Range() * (Params().horizontal ? position : 1 - position)));
}

// Needs at least one row. The index is capped because the list may shrink during a glide. Without
// padding or spacing, a row of 100 starting at 1000 in a window of 400, with pivot and offset both
// 0.5, gives 1000 + 50 - 200 = 850 before the limits.
double RecyclingList::ScrollFor(Target target) const {
  const int row = std::min(target.row, RowCount() - 1);
  const float inRow = (m_spans.Length(row) - Params().spacing) * target.pivot - GetViewportSize() * target.offset;
  return Limited(LeadingPadding() + m_spans.Start(row) + (std::isfinite(inRow) ? inRow : 0));
}

void RecyclingList::SetScroll(double scroll) {
  if (std::isfinite(scroll) && std::exchange(m_scroll, scroll) != scroll) m_stale = true;
}

void RecyclingList::JumpTo(Target target) {
  // Being able to remove one item at this index is the same as having the row: in a list of 10,
  // row 10 leaves 0 to remove, and so throws.
  CheckChange(CountChange::Remove, RowCount(), target.row, 1);
  m_glide.reset();
  m_velocity = 0;
  m_jump = target;
  Refresh();
}

bool RecyclingList::GlideTo(Target target, float seconds, std::function<void(float)> onProgress,
                            std::function<void()> onDone, bool replace) {
  if (target.row < 0 || target.row >= RowCount() || (m_glide && !replace)) return false;
  m_velocity = 0;
  m_glide = {target, m_scroll, seconds, 0, std::move(onProgress), std::move(onDone)};
  return true;
}

void RecyclingList::AdvanceGlide(float seconds) {
  if (RowCount() == 0) return m_glide.reset();
  m_glide->elapsed += seconds;
  // A copy, because JumpTo clears m_glide and the callbacks may start another glide.
  const Glide glide = *m_glide;
  const float progress = glide.elapsed < glide.seconds ? glide.elapsed / glide.seconds : 1;
  // The destination is worked out each frame, as rows measured on the way shift it. The sine slows
  // the glide towards its end: half the time covers about 71% of the way.
  SetScroll(std::lerp(glide.from, ScrollFor(glide.target), std::sin(double{progress} * kPi / 2)));
  if (progress == 1) JumpTo({std::min(glide.target.row, RowCount() - 1), glide.target.offset, glide.target.pivot});
  if (glide.onProgress) glide.onProgress(progress);
  if (progress == 1 && glide.onDone) glide.onDone();
}

float RecyclingList::DistanceOf(Vec2 screenPoint) const {
  const Vec2 point = Window().ScreenToLocal(screenPoint);
  return Params().horizontal ? point.x : -point.y;
}

void RecyclingList::OnPointer(PointerEvent& event) {
  const float point = DistanceOf(event.position);
  const float beyond = static_cast<float>(m_scroll - Limited(m_scroll));
  if (event.action == BeginDrag) {
    // The point before this event's movement, so that the next Drag counts that movement too.
    m_dragPoint = DistanceOf(event.position - event.delta);
  } else if (event.action == Drag) {
    if (!m_dragPoint) return;
    float move = *std::exchange(m_dragPoint, point) - point;
    // Beyond an end it follows half as far at first, and never past half a window.
    if (move * beyond > 0) move *= std::max(0.f, 0.5f - std::abs(beyond) / GetViewportSize());
    m_draggedThisFrame += move;
    SetScroll(m_scroll + move);
  } else if (event.action == EndDrag) {
    m_dragPoint.reset();
    if (beyond != 0) Pulled.Raise(-beyond / GetViewportSize());
  } else {
    m_velocity = 0;
    if (event.action == Scroll) SetScroll(Limited(m_scroll + (event.wheel.x - event.wheel.y) * kWheelStep));
    CancelUserAnimations();
  }
}

void RecyclingList::Coast(float seconds) {
  const double back = Limited(m_scroll) - m_scroll;
  // Exponential decay makes the way back independent of the frame rate: two frames of half the
  // length close as much of the gap as one whole frame.
  const float spring = std::exp(-kSpringRate * seconds);
  m_velocity *= back != 0 ? spring * spring : std::pow(kSpeedKept, seconds);
  if (std::abs(m_velocity) < kSlowest) m_velocity = 0;
  const double settled = std::abs(back) < kNearEnough ? Limited(m_scroll) : m_scroll + back * (1 - spring);
  SetScroll(settled + m_velocity * seconds);
}

void RecyclingList::OnLateUpdate() {
  if (!m_initialized) return;
  if (std::exchange(m_windowSize, Window().Size()) != Window().Size()) {
    RebuildLayoutDueToScrollViewSizeChange();
    m_scroll = Limited(m_scroll);
  }
  const float seconds = Clock::UnscaledDelta(), dragged = std::exchange(m_draggedThisFrame, 0);
  if (m_glide) {
    AdvanceGlide(seconds);
  } else if (!m_dragPoint) {
    Coast(seconds);
  } else if (seconds > 0) {
    // Holding the pointer still feeds in zeros, so the speed fades before the release and the list
    // does not fly off.
    m_velocity = Lerp(dragged / seconds, m_velocity, std::exp(-kSpeedFollowingRate * seconds));
  }
  if (m_stale) Refresh();
}

void RecyclingList::OnDisable() {
  // Without a drag point, further Drag events are ignored until a new BeginDrag.
  m_dragPoint.reset();
  m_velocity = 0;
}

void RecyclingList::Report() {
  if (const Ref<ScrollBar> bar = Params().bar) {
    const double share = Range() > 0 ? GetViewportSize() / GetContentSize() : 1;
    bar->SetHandleShare(std::max(kLeastHandleShare, static_cast<float>(share)));
    // Set quietly because CheckInit ties the bar's Changed to SetNormalizedPosition, which would
    // end a glide and stop the coasting.
    bar->SetValueQuietly(static_cast<float>(GetNormalizedPosition()));
    bar->GetObject().SetActive(Range() > kNearEnough);
  }
  if (std::exchange(m_reportedScroll, m_scroll) != m_scroll) OnScrollPositionChanged(GetNormalizedPosition());
}

}  // namespace engine

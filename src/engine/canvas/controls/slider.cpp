/*
 * Converts between a pointer's place along a track and a value, for sliders and scroll bars. OnUse
 * reads the place with FractionAt and calls SetValue, which limits the value, has Show move the
 * parts by their anchors, and raises Changed if the value differs. The base class holds the value
 * and the direction; the two subclasses differ in how a value maps to the handle.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/image.h"

namespace engine {
namespace {

bool IsOn(const Ref<RectTransform>& part, Vec2 screenPoint) {
  return part && part->LocalRect().Contains(part->ScreenToLocal(screenPoint));
}

}  // namespace

void TrackControl::OnCreate() {
  handle = PartOr(handle, "Handle");
  if (!target && handle) target = handle->Get<Graphic>();
  SetValueQuietly(m_value);
}

void TrackControl::SetValue(float value) {
  const float before = m_value;
  SetValueQuietly(value);
  if (m_value != before && !GetObject().IsAssembling()) Changed.Raise(m_value);
}

void TrackControl::SetValueQuietly(float value) {
  // NaN is dropped and the old value stays.
  if (std::isnan(value)) return;
  // A template may give the value before the range.
  m_value = GetObject().IsAssembling() ? value : Limit(value);
  if (IsCreated()) Show();
}

float TrackControl::Oriented(float fraction) const {
  // Its own inverse, so it serves both from value to place and back: for Left, 0.25 becomes 0.75
  // and then 0.25 again.
  return direction == TrackDirection::Left || direction == TrackDirection::Down ? 1 - fraction : fraction;
}

float TrackControl::FractionAt(Vec2 screenPoint, const Ref<RectTransform>& part) const {
  // The track is the part's parent, or the control's own frame without a part. The result may lie
  // outside 0 to 1 when the pointer does; 50 units along a track of 200 give 0.25.
  const Ref<RectTransform> parent = part ? part->Find<RectTransform>("..") : nullptr;
  const RectTransform& track = parent ? *parent : Frame();
  const float length = track.Size()[Axis()];
  return length > 0 ? (track.ScreenToLocal(screenPoint) - track.LocalRect().Min())[Axis()] / length : 0;
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
  Vec2 min = part.AnchorMin(), max = part.AnchorMax();
  // Sorted because a reversed direction passes the larger end first. The other axis keeps its
  // anchors.
  min[Axis()] = std::min(from, to);
  max[Axis()] = std::max(from, to);
  part.SetAnchors(min, max);
}

void Slider::OnCreate() {
  // Found before the base runs, whose OnCreate sets the value and so may need the fill.
  fill = PartOr(fill, "Fill");
  TrackControl::OnCreate();
}

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  // Brings the value into the new range, and raises Changed if that alters it.
  SetValue(GetValue());
}

void Slider::OnUse(PointerEvent& event) {
  if (event.action != PointerAction::Down && event.action != PointerAction::Drag) return;
  const float at = FractionAt(event.position, handle ? handle : fill);
  // Remembers how far from the value the handle was caught, so it does not jump. Caught at 0.52
  // with the value at 0.5, the grab is 0.02, and a drag to 0.62 gives 0.6. A press beside the
  // handle has no grab and moves the value at once.
  if (event.action == PointerAction::Down) m_grab = IsOn(handle, event.position) ? at - Oriented(Fraction()) : 0;
  if (event.action == PointerAction::Drag || m_grab == 0) SetValue(Lerp(m_min, m_max, Oriented(at - m_grab)));
}

void Slider::Show() {
  const float at = Oriented(Fraction());
  if (handle) Span(*handle, at, at);
  if (!fill) return;
  const Ref<Image> image = fill->Get<Image>();
  // An image with a fill of its own has its own direction, so it gets the plain fraction; another
  // is stretched from the track's starting end.
  image && image->Fill() != FillFrom::None ? image->SetFillAmount(Fraction()) : Span(*fill, Oriented(0), at);
}

void ScrollBar::SetHandleShare(float share) {
  if (std::exchange(m_share, Clamp01(share)) != Clamp01(share) && IsCreated()) Show();
}

void ScrollBar::OnUse(PointerEvent& event) {
  // A handle that fills the track has no room to move, and 1 - m_share below would be 0.
  if ((event.action != PointerAction::Down && event.action != PointerAction::Drag) || m_share >= 1) return;
  // Where the handle would begin if its middle were under the pointer.
  const float start = FractionAt(event.position, handle) - m_share / 2;
  if (event.action == PointerAction::Down) {
    m_grab = IsOn(handle, event.position) ? start - Oriented(GetValue()) * (1 - m_share) : 0;
  }
  // The start can travel only 1 - m_share: with share 0.2, a press at 0.5 beside the handle gives
  // (0.5 - 0.1) / 0.8 = 0.5.
  if (event.action == PointerAction::Drag || m_grab == 0) SetValue(Oriented((start - m_grab) / (1 - m_share)));
}

void ScrollBar::Show() {
  // With share 0.2 and an oriented value of 1, the handle covers 0.8 to 1 and stays within the
  // track.
  const float start = Oriented(GetValue()) * (1 - m_share);
  if (handle) Span(*handle, start, start + m_share);
}

void TrackControl::Describe(Type<TrackControl>& type) {
  type.Base<Control>()
      .Field("direction", &TrackControl::direction)
      .Field("handle", &TrackControl::handle)
      .Field("value", &TrackControl::GetValue, &TrackControl::SetValue)
      .Method("SetValueQuietly", &TrackControl::SetValueQuietly)
      .Event("change", &TrackControl::Changed);
}

void Slider::Describe(Type<Slider>& type) {
  // Min and max are set through SetRange, so the value is limited again after either; the fraction
  // can only be read.
  type.Base<TrackControl>()
      .Field("fill", &Slider::fill)
      .Field("whole", &Slider::whole)
      .Field("min", &Slider::Min, [](Slider& self, float min) { self.SetRange(min, self.m_max); })
      .Field("max", &Slider::Max, [](Slider& self, float max) { self.SetRange(self.m_min, max); })
      .Property("fraction", &Slider::Fraction);
}

void ScrollBar::Describe(Type<ScrollBar>& type) {
  type.Base<TrackControl>().Field("handleShare", &ScrollBar::HandleShare, &ScrollBar::SetHandleShare);
}

}  // namespace engine

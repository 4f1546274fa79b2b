// Controls whose value is set by dragging a handle along a track.
#pragma once

#include "engine/canvas/controls/control.h"

namespace engine {

/// The way in which the value grows.
enum class TrackDirection { Right, Left, Up, Down };

class TrackControl : public Control {
 public:
  static void Describe(Type<TrackControl>& type);

  TrackDirection direction = TrackDirection::Right;
  Ref<RectTransform> handle;  ///< It moves within its parent. By default the descendant "Handle".
  Event<float> Changed;       ///< Also when code changes the value.

  float GetValue() const { return m_value; }
  void SetValue(float value);
  void SetValueQuietly(float value);

 protected:
  TrackControl() { Take({PointerAction::Drag}); }
  void OnCreate() override;

  virtual float Limit(float value) const = 0;
  virtual void Show() = 0;

  AxisIndex Axis() const { return direction == TrackDirection::Up || direction == TrackDirection::Down; }
  /// Turns a fraction of the value's range into one of the track from its left or bottom, and back.
  float Oriented(float fraction) const;
  /// How far along the parent of `part` a screen point lies, from its left or bottom.
  float FractionAt(Vec2 screenPoint, const Ref<RectTransform>& part) const;
  /// Anchors a part between two fractions of its parent.
  void Span(RectTransform& part, float from, float to) const;

  float m_grab = 0;  ///< The fraction of the track by which the press missed the handle's middle.

 private:
  float m_value = 0;
};

class Slider : public TrackControl {
 public:
  static void Describe(Type<Slider>& type);

  /// By default the descendant "Fill". An image that has a fill gets the amount; anything else is stretched.
  Ref<RectTransform> fill;
  bool whole = false;  ///< Only whole numbers.

  float Min() const { return m_min; }
  float Max() const { return m_max; }
  void SetRange(float min, float max);
  /// The value from 0 to 1.
  float Fraction() const { return m_max > m_min ? (GetValue() - m_min) / (m_max - m_min) : 0; }

 protected:
  void OnCreate() override;
  void OnUse(PointerEvent& event) override;
  float Limit(float value) const override { return Clamp(whole ? std::round(value) : value, m_min, m_max); }
  void Show() override;

 private:
  float m_min = 0;
  float m_max = 1;
};

/// Its value runs from 0 to 1.
class ScrollBar : public TrackControl {
 public:
  static void Describe(Type<ScrollBar>& type);
  ScrollBar() { direction = TrackDirection::Up; }

  /// The share of the track that the handle covers.
  float HandleShare() const { return m_share; }
  void SetHandleShare(float share);

 protected:
  void OnUse(PointerEvent& event) override;
  float Limit(float value) const override { return Clamp01(value); }
  void Show() override;

 private:
  float m_share = 0.2f;
};

}  // namespace engine

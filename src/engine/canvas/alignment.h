// The nine places in a box, and the space round its edges.
#pragma once

#include "engine/core/types/convert.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Rect Shrink(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
  }
  bool operator==(const Insets&) const = default;
};

/// Written as one number for all four edges, as [x, y], or as [left, top, right, bottom].
template <>
struct Convert<Insets> {
  static constexpr Shape kShape{Shape::Kind::Any};
  static Value To(const Insets& insets) { return Vec4(insets.left, insets.top, insets.right, insets.bottom); }
  static Insets From(const Value& value);
};

}  // namespace engine

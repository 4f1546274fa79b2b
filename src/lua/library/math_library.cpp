#include "engine/anim/curve.h"
#include "lua/library/library.h"
#include "lua/prelude.h"

namespace lua {
namespace {

/// Stands for a type that a Value holds by itself, to carry its functions.
template <class T>
struct Functions {};

template <class V>
Type<Functions<V>>& DescribeVector(Type<Functions<V>>& type) {
  return type.Constant("zero", V(0))
      .Constant("one", V(1))
      .Static("Length", [](V v) { return glm::length(v); })
      .Static("Distance", [](V a, V b) { return glm::distance(a, b); })
      .Static("Dot", [](V a, V b) { return glm::dot(a, b); })
      .Static("Normalized", [](V v) { return glm::length(v) > 0 ? glm::normalize(v) : v; })
      .Static("Lerp", [](V from, V to, float t) { return Lerp(from, to, t); });
}

void DescribeVec3(Type<Functions<Vec3>>& type) {
  DescribeVector(type)
      .Static("New", [](float x, float y, float z) { return Vec3(x, y, z); }, {0, 0, 0})
      .Constant("right", kRight)
      .Constant("up", kUp)
      .Constant("forward", kForward)
      .Static("Cross", [](Vec3 a, Vec3 b) { return glm::cross(a, b); })
      .Static("Angle", &Angle)
      .Static("SignedAngle", &SignedAngle);
}

void DescribeQuat(Type<Functions<Quat>>& type) {
  type.Static("New", [](float x, float y, float z, float w) { return Quat(w, x, y, z); }, {0, 0, 0, 1})
      .Static("FromEuler", &FromEuler)
      .Static("ToEuler", &ToEuler)
      .Static("AngleAxis", &AngleAxis)
      .Static("LookRotation", &LookRotation, {kUp})
      .Static("Inverse", [](Quat q) { return glm::inverse(q); })
      .Static("Lerp", [](Quat from, Quat to, float t) { return glm::slerp(from, to, t); });
}

void DescribeColor(Type<Functions<Color>>& type) {
  type.Static("New", [](float r, float g, float b, float a) { return Color{r, g, b, a}; }, {1})
      .Static("New", [](Color written) { return written; })
      .Constant("white", kWhite)
      .Constant("black", kBlack)
      .Constant("transparent", kTransparent)
      .Static("WithAlpha", [](Color color, float alpha) { return color.WithAlpha(alpha); })
      .Static("Lerp", [](Color from, Color to, float t) { return Lerp(from, to, t); });
}

void DescribeRect(Type<Functions<Rect>>& type) {
  type.Static("New", [](float x, float y, float width, float height) { return Rect{x, y, width, height}; })
      .Static("Center", [](Rect rect) { return rect.Center(); })
      .Static("Size", [](Rect rect) { return rect.Size(); })
      .Static("Contains", [](Rect rect, Vec2 point) { return rect.Contains(point); });
}

void DescribeMath(Type<Functions<float>>& type) {
  type.Static("Clamp", &Clamp<double>)
      .Static("Lerp", &Lerp<float>)
      .Static("Round", &RoundToInt)
      .Static("Wrap", &Wrap)
      .Static("AngleBetween", &AngleBetween)
      .Static("Eased", &Eased)
      .Static("Sample", [](const Curve& keys, float time) { return keys.Number(time); });
}

}  // namespace

void RegisterMathLibrary() {
  Register<Functions<Vec2>>("Vec2", [](auto& type) {
    DescribeVector(type).Static("New", [](float x, float y) { return Vec2(x, y); }, {0, 0});
  });
  Register<Functions<Vec3>>("Vec3", DescribeVec3);
  Register<Functions<Vec4>>("Vec4", [](auto& type) {
    DescribeVector(type).Static("New", [](float x, float y, float z, float w) { return Vec4(x, y, z, w); },
                                {0, 0, 0, 0});
  });
  Register<Functions<Quat>>("Quat", DescribeQuat);
  Register<Functions<Color>>("Color", DescribeColor);
  Register<Functions<Rect>>("Rect", DescribeRect);
  Register<Functions<float>>("Math", DescribeMath);
}

}  // namespace lua

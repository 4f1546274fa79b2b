/*
 * Pins down the conventions that callers of the math helpers rely on: the handedness and order of
 * turns, the range of Euler angles, and conversions to integers that clamp instead of overflowing.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Math, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
  ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
  ExpectNear(FromEuler({0, 0, 90}) * kRight, kUp);
  // z takes +x to +y, x takes that to +z, and y takes that to +x.
  ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
}

TEST(Math, EulerAnglesComeBackWithinOneTurn) {
  // -10 comes back as 350 and -90 as 270. With x at 90 the y and z turns share one axis, so 50 and
  // 20 merge into y = 30 and z = 0.
  const std::pair<Vec3, Vec3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, 0.5f}, {350, 270, 0.5f}}, {{90, 50, 20}, {90, 30, 0}}};
  for (const auto& [given, expected] : cases) ExpectNear(ToEuler(FromEuler(given)), expected, 1e-3f);
}

TEST(Math, LookRotationPointsForwardEvenAlongTheUpAxis) {
  // Up and down are parallel to the up axis, where the sideways direction has to come from
  // elsewhere.
  for (const Vec3 direction : {kRight, kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
    ExpectNear(LookRotation(direction) * kForward, direction);
  }
}

TEST(Math, EveryFloatHasAnInteger) {
  // The fraction is cut off towards zero, not rounded down to -3.
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(ToInt<int16_t>(1e9), 32767);
  EXPECT_EQ(ToInt<uint8_t>(-4), 0);
  EXPECT_EQ(ToInt<int64_t>(INFINITY), INT64_MAX);
  EXPECT_EQ(RoundToInt(2.5), 2);
}

}  // namespace
}  // namespace engine

/*
 * Gives the measurements of the two tables and works out the line along which balls touch a
 * cushion. Each table is a local static: the first call builds it and later calls hand out the
 * same const object. Both share the surfaces and the permitted height set at the top. A cushion is
 * kept as lengths, angles and a middle, which Outline turns into points on demand.
 */
#include "physics/table/table_description.h"

namespace physics {
namespace {

// The cloth and the cushions overrule the ball's surface, which therefore holds only between balls.
constexpr ContactSurface kBallSurface{.friction = 0.04f, .bounce = 0.95f};
// A ball on the cloth gets friction 0.2, the greater of 0.04 and 0.2, and bounce 0, the lesser of
// 0.95 and 0.
constexpr ContactSurface kClothSurface{0.2f, 0, Mix::Greatest, Mix::Least};
// The lesser bounce counts, here 0.85; a value above the ball's 0.95 would change nothing.
constexpr ContactSurface kCushionSurface{0.2f, 0.85f, Mix::Greatest, Mix::Least};

/// Deep enough to take in the pockets, so that a potted ball is seen, and heard, to reach the bottom.
constexpr float kPermittedHeight = 0.6f;

}  // namespace

std::array<Vec2, 4> CushionDescription::Outline() const {
  // Worked out unturned, about the middle of the nose: a length of 0.885 puts its ends at x
  // -0.4425 and 0.4425.
  const Vec3 left = -kRight * (fMainLen / 2), right = kRight * (fMainLen / 2);
  const auto placed = [&](Vec3 local) { return center + Flat(AngleAxis(turn, kUp) * local); };
  // Each jaw starts as the straight continuation of the nose. The angles differ in sign so that
  // both jaws bend towards -z, away from play: 45 degrees and 1.07 put the far end 0.757 farther
  // out and 0.757 back.
  return {placed(left + AngleAxis(-fLeftAngle, kUp) * Vec3(-fLeftLen, 0, 0)), placed(left), placed(right),
          placed(right + AngleAxis(fRightAngel, kUp) * Vec3(fRightLen, 0, 0))};
}

// With these drags and a square ramp, a slow ball loses speed at a nearly steady rate, as on real cloth.
// The drags also bound a shot's stream, which has to fit one frame of the link: lower them with care.
const TableDescription& EightBallTable() {
  constexpr float kMaxX = 1.038f, kMaxZ = 0.519f;
  // The noses stand 2 mm beyond the limits of the search for the cue ball's place, and move with
  // them.
  constexpr float kNoseX = kMaxX + 0.002f, kNoseZ = kMaxZ + 0.002f;
  // The initialisers must keep the order in which the fields are declared. A turn of 180 brings a
  // left jaw to the +x end, so the top cushions list their jaws the other way round than the
  // bottom ones: 65 is at the middle pocket in both.
  static const TableDescription table{
      .ballCount = 16,
      .positionUnit = kEightBallPositionUnit,
      .aimReach = 3,
      .settings = {.m_fBallRadius = 0.0285f,
                   .m_fBallDrag = 0.2f,
                   .m_fBallAngularDrag = 0.9f,
                   .m_fVelocityChangeDrag = 0.5f,
                   .m_fTableHorizontalPosY = 0.029f,
                   .m_tfmPermittedSpace = {{0, 0, 0}, {2.5f, kPermittedHeight, 1.5f}},
                   .m_fBoardMaxX = kMaxX,
                   .m_fBoardMaxZ = kMaxZ},
      .ballSurface = kBallSurface,
      .clothSurface = kClothSurface,
      .cushionSurface = kCushionSurface,
      .clothCenter = {0, 0},
      .clothSize = {3, 1.7f},
      .cushions = {{{"Board_Left", 0.885f, 53, 1.06f, 53, 1.06f, 90, {-kNoseX, 0}},
                    {"Board_Right", 0.885f, 53, 1.06f, 53, 1.06f, -90, {kNoseX, 0}},
                    {"Board_LeftBottom", 0.8792f, 45, 1.07f, 65, 1.06f, 0, {-0.5123f, -kNoseZ}},
                    {"Board_RightBottom", 0.8792f, 65, 1.06f, 45, 1.07f, 0, {0.5123f, -kNoseZ}},
                    {"Board_LeftTop", 0.8792f, 65, 1.06f, 45, 1.07f, 180, {-0.5123f, kNoseZ}},
                    {"Board_RightTop", 0.8792f, 45, 1.07f, 65, 1.06f, 180, {0.5123f, kNoseZ}}}},
      .pockets = {{{{-1.047f, 0.526f}, 0.065f, 54, 218, true},
                   {{0, 0.568f}, 0.0585f, -12.5f, 192.5f, false},
                   {{1.047f, 0.526f}, 0.065f, -38, 126, true},
                   {{-1.047f, -0.526f}, 0.065f, -218, -54, true},
                   {{0, -0.568f}, 0.0585f, -192.5f, 12.5f, false},
                   {{1.047f, -0.526f}, 0.065f, -126, 38, true}}},
      .returnTrack = {{-1.1145f, -0.141f, 0.495f},
                      {-1.1551f, -0.141f, 0.495f},
                      {-1.2046f, -0.141f, 0.4455f},
                      {-1.2046f, -0.141f, -0.5891f}},
      .cueBallSpot = {-0.519f, 0},
      .headStringX = -0.519f,
      .spots = {{0.519f, 0}},
  };
  return table;
}

const TableDescription& SnookerTable() {
  // The first two spots lie 0.295 either side of kSpotZ but are plain numbers, so they have to be
  // changed with it.
  constexpr float kBaulkX = -1.022f, kSpotZ = -0.25f;
  // The middle hole at +z reaches to z 0.775 - 0.075 = 0.7. A ball touching the nose at 0.73 has
  // its centre at 0.697, just outside, so these values have to be changed together.
  static const TableDescription table{
      .ballCount = 17,
      .positionUnit = kSnookerPositionUnit,
      .aimReach = 6,
      // With a radius below 0.0316 the middle pockets would swallow balls that run along the cushion.
      .settings = {.m_fBallRadius = 0.033f,
                   .m_fBallDrag = 0.17f,
                   .m_fBallAngularDrag = 0.8f,
                   .m_fVelocityChangeDrag = 0.45f,
                   .m_fTableHorizontalPosY = 0.0245f,
                   .m_tfmPermittedSpace = {{0, 0, -0.23f}, {4.1f, kPermittedHeight, 2.4f}},
                   .m_fBoardMaxX = 1.78f,
                   .m_fBoardMaxZ = 0.936f},
      .ballSurface = kBallSurface,
      .clothSurface = kClothSurface,
      .cushionSurface = kCushionSurface,
      .clothCenter = {0, -0.23f},
      .clothSize = {3.655f, 1.917f},
      .cushions = {{{"Board_Left", 1.68f, 50, 1.06f, 45, 1.06f, 90, {-1.82f, -0.229f}},
                    {"Board_Right", 1.68f, 45, 1.06f, 50, 1.06f, -90, {1.835f, -0.229f}},
                    {"Board_LeftBottom", 1.6f, 45, 1.07f, 57, 1.06f, 0, {-0.9f, -1.19f}},
                    {"Board_RightBottom", 1.6f, 57, 1.06f, 45, 1.07f, 0, {0.91f, -1.19f}},
                    {"Board_LeftTop", 1.61f, 57, 1.06f, 45, 1.07f, 180, {-0.9f, 0.73f}},
                    {"Board_RightTop", 1.61f, 45, 1.07f, 57, 1.06f, 180, {0.91f, 0.73f}}}},
      .pockets = {{{{-1.83f, 0.735f}, 0.08f, 54, 218, true},
                   {{0.006f, 0.775f}, 0.075f, -12.5f, 192.5f, false},
                   {{1.85f, 0.74f}, 0.08f, -38, 126, true},
                   {{-1.8330001f, -1.2f}, 0.08f, -218, -54, true},
                   {{0.006f, -1.237f}, 0.075f, -192.5f, 12.5f, false},
                   {{1.85f, -1.2f}, 0.08f, -126, 38, true}}},
      .returnTrack = {{-2.0051f, -0.141f, 0.6827f},
                      {-2.0351f, -0.141f, 0.6827f},
                      {-2.086f, -0.141f, 0.6327f},
                      {-2.086f, -0.141f, -1.1415f}},
      .cueBallSpot = {-1.29f, kSpotZ},
      .headStringX = kBaulkX,
      .dRadius = 0.29f,
      .spots =
          {{kBaulkX, -0.545f}, {kBaulkX, 0.045f}, {kBaulkX, kSpotZ}, {0, kSpotZ}, {0.569f, kSpotZ}, {1.403f, kSpotZ}},
  };
  return table;
}

}  // namespace physics

// How shots behave on the two tables: spin, pockets and jaws.
#include "tests/physics/table_fixture.h"

namespace physics {
namespace {

// Every test here runs once for each type in BothGames and follows one course: Lay places the
// balls, Shoot plays the stroke, and the checks then read the recorded path, events and pocket of
// a ball. Fixture members need `this->` because the base class depends on the type parameter.
template <class Physics>
using PlayTest = TableTest<Physics>;
TYPED_TEST_SUITE(PlayTest, BothGames);

TYPED_TEST(PlayTest, DrawComesBackAndFollowGoesOn) {
  // Centre of the cue ball at contact, two radii short of the object ball: a radius of 0.0285
  // gives -0.357. Travel below zero is draw, above zero follow.
  const float contactX = -0.3f - 2 * this->table->BallRadius();
  const auto travelAfterContact = [&](float spinShare, float spinAngle) {
    this->Lay({{0, {-0.6f, 0}}, {1, {-0.3f, 0}}});
    this->Shoot({{1, 0}, PowerFor(1.8f), spinShare, spinAngle});
    // The object ball is not back from the far cushion by then.
    return Interpolated(this->Ball(0).m_arrMoveInfos, 1.2f).ptPos.x - contactX;
  };
  EXPECT_LT(travelAfterContact(0.7f, kBottom), -0.15f);
  // Friction wears bottom spin off over the slide to the object ball, so a dead stop needs a
  // little of it at the start.
  EXPECT_NEAR(travelAfterContact(0.22f, kBottom), 0, 0.06f);
  EXPECT_GT(travelAfterContact(0.5f, kTop), 0.3f);
}

TYPED_TEST(PlayTest, SideSpinTurnsTheReboundToItsSide) {
  const auto reboundAngle = [&](float spinShare, float spinAngle) {
    this->Lay({{0, {0.6f, 0}}});
    this->Shoot({{1, 0}, PowerFor(2), spinShare, spinAngle});
    const BallMoveInfo hit = this->Events(0).front();
    const Vec3 away = Interpolated(this->Ball(0).m_arrMoveInfos, hit.fTime + 0.4f).ptPos - hit.ptPos;
    // The ball comes back towards -x, so negating x makes a straight rebound 0 degrees and a
    // positive angle a turn to +z.
    return std::atan2(away.z, -away.x) * kDegreesPerRadian;
  };
  // Facing +x, the shooter's right is -z.
  EXPECT_NEAR(reboundAngle(0, 0), 0, 0.01f);
  EXPECT_LT(reboundAngle(0.5f, kRightSide), -10);
  EXPECT_GT(reboundAngle(0.5f, kLeftSide), 10);
}

/// From the pocket's centre out onto the table, between its jaws.
Vec2 MouthDirection(const PocketDescription& pocket) {
  // The plain mean holds only while the end angle does not wrap: 350 and 370 give 360, but 350 and
  // 10 would give 180.
  const float angle = (pocket.fBeginAngle + pocket.fEndAngle) / 2 * kRadiansPerDegree;
  return -Vec2(std::cos(angle), std::sin(angle));
}

TYPED_TEST(PlayTest, EachPocketTakesASlowAndAFastBallToItsBottom) {
  for (int id = 0; id < 6; ++id) {
    for (const float speed : {0.55f, 8.f}) {
      SCOPED_TRACE(fmt::format("pocket {} at {}", id, speed));
      const PocketDescription& pocket = this->table->Table().pockets[id];
      this->Lay({{0, pocket.center + MouthDirection(pocket) * 0.3f}});
      this->Shoot({-MouthDirection(pocket), PowerFor(speed)});
      ASSERT_EQ(this->Ball(0).HitPocketId, id);
      EXPECT_EQ(this->Ball(0).m_arrMoveInfos.back().iState, kStateHitPocketBottom);
      EXPECT_FALSE(this->Ball(0).Body.active);
      if (speed > 1)
        EXPECT_THAT(this->Events(0), testing::Contains(testing::Field(&BallMoveInfo::iState, kStateHitPocketWall)));
    }
  }
}

TYPED_TEST(PlayTest, BallOnTheJawCanRattleOut) {
  const PocketDescription& pocket = this->table->Table().pockets[2];
  const Vec2 out = MouthDirection(pocket), across(-out.y, out.x);
  int potted = 0, rattled = 0;
  for (float miss = 0; miss < 0.09f; miss += 0.002f) {
    this->Lay({{0, pocket.center + out * 0.5f + across * miss}});
    this->Shoot({-out, PowerFor(2)});
    const auto isOnAJaw = [&](const BallMoveInfo& event) {
      // Cushions and jaws share one state, so the distance from the pocket tells them apart.
      return event.iState == kStateHitCushion && glm::distance(Flat(event.ptPos), pocket.center) < 0.17f;
    };
    potted += this->Ball(0).HitPocketId == 2;
    // One touch may be a simple bounce away; a rattle needs two on the jaws and a ball still on
    // the table.
    rattled += this->Ball(0).IsLive() && std::ranges::count_if(this->Events(0), isOnAJaw) >= 2;
  }
  EXPECT_GT(potted, 10);
  EXPECT_GT(rattled, 0);
}

TYPED_TEST(PlayTest, BallAlongTheCushionPassesTheMiddlePocketAndDropsInTheCorner) {
  // The half millimetre keeps the ball from touching the cushion at the start.
  const float z = this->table->Table().cushions[4].center.y - this->table->BallRadius() - 0.0005f;
  this->Lay({{0, {-0.5f, z}}});
  this->Shoot({{1, 0}, PowerFor(2.2f)});
  EXPECT_EQ(this->Ball(0).HitPocketId, 2);
}

TEST_F(EightBallTest, HardBreakOpensTheRack) {
  for (const float offset : {0.f, 0.002f, -0.01f, 0.025f}) {
    table->OneGameRestart();
    Shoot({Place(1) - Place(0) + Vec2(0, offset), 1});
    const auto hasLeftTheRack = [](const auto& ball) {
      // Measured from a fixed point in the rack, so a ball that only shuffles within 0.25 m does
      // not count.
      return FlatDistance(ball->Body.position, {0.65f, 0, 0}) > 0.25f;
    };
    EXPECT_GE(std::ranges::count_if(table->Balls().subspan(1), hasLeftTheRack), 9) << offset;
    EXPECT_GE(table->HitBoardBalls.size(), 6u);
  }
}

TEST_F(EightBallTest, TutorialShotsGoDownAtTheLeastPowerThatTheLessonAccepts) {
  table->ShowByGuideStep(1);
  EXPECT_FALSE(View(2).IsActive());
  Shoot({{0, 1}, 0.21f});
  EXPECT_EQ(Ball(1).HitPocketId, 1);

  for (const float slope : {0.34f, 0.3816f, 0.43f}) {
    table->ShowByGuideStep(4);
    // Aims at the spot where the cue ball's centre must be at contact, two radii behind ball 1 on
    // the wanted line. The slopes send ball 1 off at about 19 to 23 degrees.
    Shoot({Place(1) - Normalized(Vec2(1, slope)) * (2 * table->BallRadius()), 0.31f});
    EXPECT_EQ(Ball(1).HitPocketId, 2) << slope;
  }
}

}  // namespace
}  // namespace physics

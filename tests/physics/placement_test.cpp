// Racks, the ball in hand, re-spotting and questions about the table.
#include "tests/physics/table_fixture.h"

namespace physics {
namespace {

// NaN compares false with everything, so a check such as `x < min` lets it through.
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

TEST_F(EightBallTest, RackFillsTheTriangleInTheGivenOrderAndRevivesEveryBall) {
  Lay({});
  // The list fills the triangle row by row from its tip. Ball 8 is fifth, the middle of the third
  // row: 0.519 + 2 * 0.05196 = 0.62292. The last row runs from z = -0.12 to 0.12 in steps of 0.06.
  table->OneGameRestart(std::array{9, 2, 3, 4, 8, 6, 7, 5, 1, 10, 15, 12, 13, 14, 11});
  EXPECT_THAT(Place(0), IsAt(-0.519f, 0));
  EXPECT_THAT(Place(9), IsAt(0.519f, 0));
  EXPECT_THAT(Place(8), IsAt(0.62292f, 0));
  EXPECT_THAT(Place(15), IsAt(0.72685f, -0.12f));
  EXPECT_THAT(Flat(View(11).Position()), IsAt(0.72685f, 0.12f));
  EXPECT_NEAR(View(11).LocalScale().x, 0.85075f, 1e-5f);
  EXPECT_TRUE(table->CheckBallTouchable(9));
  // Ball 8 is walled in by its neighbours, while 9 at the tip lies open to the cue ball.
  EXPECT_FALSE(table->CheckBallTouchable(8));
}

TEST_F(EightBallTest, BadRacksIdsAndPositionsAreRefused) {
  Lay({{0, {0.1f, 0.1f}}});
  // In turn the cue ball, a ball already in the list, and ids past either end.
  for (const int last : {0, 14, 16, -1}) {
    EXPECT_THROW(table->OneGameRestart(std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, last}), Error);
  }
  EXPECT_THROW(table->OneGameRestart(std::array{1, 2}), Error);
  EXPECT_THROW(table->CheckBallTouchable(16), Error);
  EXPECT_THROW(table->ForceMoveWhiteBall({kNotANumber, 0, 0}, true), Error);
  EXPECT_THROW(table->TryToDragWhiteBallTo({0, 0, INFINITY}, false), Error);
  EXPECT_THROW(table->TryToPutWhiteBallTo({kNotANumber, 0, 0}, {}), Error);
  // The bad id is accepted here and refused by StartShot, before anything moves.
  table->SetAimHitInfo({kAimBall, 99});
  EXPECT_THROW(table->StartShot(Ball(0)), Error);
  EXPECT_FALSE(table->InMove);
  EXPECT_THAT(Place(0), IsAt(0.1f, 0.1f));
}

TEST_F(EightBallTest, BreakSpotIsForcedExceptOnAReconnectedTable) {
  Lay({{0, {-0.7f, 0.2f}}});
  // The first flag marks the break, the second a reconnected table, whose cue ball must stay where
  // it was.
  table->ShowWaitPlayerShoot(true, true);
  EXPECT_THAT(Place(0), IsAt(-0.7f, 0.2f));
  table->ShowWaitPlayerShoot(true, false);
  EXPECT_THAT(Place(0), IsAt(-0.519f, 0));
}

TEST_F(EightBallTest, PottedCueBallReturnsToTheNearestFreePlaceAndIsSolidAgain) {
  Lay({{0, {0, 0.3f}}, {1, {-0.519f, 0.011f}}});
  Shoot({{0, 1}});
  ASSERT_EQ(Ball(0).HitPocketId, 1);
  table->ShowWaitPlayerShoot(false, false);
  // Ball 1 lies 0.011 from the spot. At z = 0.05 the distance would be 0.039, still too close,
  // while z = -0.05 gives 0.061, just over the 0.06 of two touching balls.
  EXPECT_THAT(Flat(View(0).Position()), IsAt(-0.519f, -0.05f));
  EXPECT_TRUE(View(0).IsActive());
  EXPECT_TRUE(Ball(0).IsLive() && Ball(0).Body.solid);
}

// The alias gives the shared fixture a suite name of its own. Its members need `this->`, because
// the base class depends on the type parameter.
template <class Physics>
using PlacementTest = TableTest<Physics>;
TYPED_TEST_SUITE(PlacementTest, BothGames);

TYPED_TEST(PlacementTest, SearchStartsAgainAtTheCentreLineWhenAWholeLineIsTaken) {
  const Vec2 start = this->table->Table().cueBallSpot;
  const float r = this->table->BallRadius();
  std::map<int, Vec2> wall;
  // Neighbours are 4r + 0.002 apart, so a ball fits between two of them only within about 0.001 of
  // the middle. The search must treat the line as full and move on by 2r + 0.001.
  for (int k = -7; k <= 7; ++k) wall[k + 8] = start + Vec2(0.004f, k * (4 * r + 0.002f));
  this->Lay(wall);
  this->table->ShowWaitPlayerShoot(false, false);
  EXPECT_THAT(this->Place(0), IsAt(start.x - 2 * r - 0.001f, start.y));
  EXPECT_THAT(this->game->messages, testing::IsEmpty());

  // Sets the limit at |start.x| + 2r. The next line would lie 0.001 beyond it, so no place is left
  // and the game gets a message instead.
  this->table->m_fBoardMaxX = -start.x + 2 * r;
  this->Lay(wall);
  this->table->ShowWaitPlayerShoot(false, false);
  EXPECT_THAT(this->game->messages, testing::ElementsAre("onClick_quit"));
}

TEST_F(EightBallTest, BallInHandIsClampedLiftedAndDroppedOnlyWhereThereIsRoom) {
  // With the flag set, x is held behind the starting line. The given height is ignored, and the
  // ball is shown lifted until it is put down.
  EXPECT_TRUE(table->TryToDragWhiteBallTo({0.3f, 9, 2}, true));
  EXPECT_THAT(Place(0), IsAt(-0.519f, 0.4905f));
  EXPECT_FLOAT_EQ(View(0).Position().y, 0.1145f);
  // Returns true although the ball stays where it was.
  EXPECT_TRUE(table->TryToDragWhiteBallTo({-2, 0, 2}, false));  // Free, but at a pocket.
  EXPECT_THAT(Place(0), IsAt(-0.519f, 0.4905f));
  // Only 0.059 from the front ball of the rack at 0.519: the ball follows the drag, but the place
  // is reported as taken.
  EXPECT_FALSE(table->TryToDragWhiteBallTo({0.46f, 0, 0}, false));
  EXPECT_THAT(Place(0), IsAt(0.46f, 0));

  // When the wanted place is taken, the ball goes to the second one.
  EXPECT_FALSE(table->TryToPutWhiteBallTo({0.46f, 0, 0}, {-0.6f, 0, 0.1f}));
  EXPECT_THAT(Place(0), IsAt(-0.6f, 0.1f));
  EXPECT_TRUE(table->TryToPutWhiteBallTo({0.458f, 0, 0}, {}));
  EXPECT_FLOAT_EQ(View(0).Position().y, 0.0575f);
}

TEST_F(EightBallTest, QueriesSeeOnlyLiveObjectBalls) {
  Lay({{0, {0, 0}}, {2, {0.3f, 0}}, {3, {0.37f, 0}}});
  Vec3 found;
  // The point lies 0.04 from ball 2 and 0.03 from ball 3, so 3 is found. The height plays no part.
  EXPECT_TRUE(table->IsClickSameballIn2DView({0.34f, 5, 0}, found));
  EXPECT_THAT(Flat(found), IsAt(0.37f, 0));
  EXPECT_FALSE(table->IsClickSameballIn2DView({0, 0, 0}, found));

  Lay({{0, {0.1f, 0}}, {2, {0.3f, 0}}});
  // Ball 3 is off the table and 0 is the cue ball, so both give the origin. The cue ball lies at
  // 0.1 to tell its own place from that answer.
  for (const auto& [id, x] : {std::pair(2, 0.3f), {3, 0}, {0, 0}}) {
    game->aimBall = id;
    EXPECT_EQ(table->GetOneAimBall().x, x) << id;
  }
  Ball(2).Body.position.y -= 0.00005f;  // As after a received shot.
  EXPECT_TRUE(table->CheckBallTouchable(2));

  // On the lip of a corner pocket, under the pocket's lid.
  const Vec2 onTheLip = table->Table().pockets[2].center - Vec2(0.05f);
  Lay({{0, {0, 0}}, {2, onTheLip}});
  table->ShowWaitPlayerShoot(false, false);
  ASSERT_TRUE(Ball(2).IsLive());
  EXPECT_TRUE(table->CheckBallTouchable(2));
  // Ball 3 lies halfway between the cue ball and ball 2 and blocks the straight path.
  Lay({{0, {0, 0}}, {2, onTheLip}, {3, onTheLip / 2.f}});
  EXPECT_FALSE(table->CheckBallTouchable(2));
}

TEST_F(SnookerTest, RackPutsTheRedsBehindThePinkAndStaysStill) {
  table->ShowWaitPlayerShoot(false, false);
  // The reds start 0.066 behind the pink, and each row lies another 0.066 back and 0.033 wider to
  // each side. Ball 10 ends the fourth row: 0.635 + 3 * 0.066 = 0.833 and -0.25 + 3 * 0.033 =
  // -0.151.
  const std::map<int, Vec2> places{{0, {-1.022f, -0.4f}},   {1, {0.635f, -0.25f}},    {2, {0.701f, -0.283f}},
                                   {10, {0.833f, -0.151f}}, {11, {-1.022f, -0.545f}}, {12, {-1.022f, 0.045f}},
                                   {15, {0.569f, -0.25f}},  {16, {1.403f, -0.25f}}};
  for (const auto& [id, place] : places) EXPECT_THAT(Place(id), IsAt(place.x, place.y)) << id;
  EXPECT_EQ(table->GetOneAimBall(), Ball(0).Body.position);
  table->ShowWaitPlayerShoot(true, false);
  EXPECT_THAT(Place(0), IsAt(-1.29f, -0.25f));
}

TEST_F(SnookerTest, BallInHandStaysInTheDOrOnTheBed) {
  const struct {
    Vec2 wanted;
    bool inD;
    Vec2 clamped;
    // The D has its centre at (-1.022, -0.25) and a radius of 0.29. In the first case x is held at
    // -1.29, 0.268 from the centre, which leaves 0.11079 for z, as 0.268² + 0.11079² = 0.29².
    bool legal;
  } cases[] = {{{-1.5f, 1}, true, {-1.29f, -0.13921f}, true},
               {{-0.9f, -1}, true, {-1.022f, -0.54f}, true},
               {{2, 0}, false, {1.77f, 0}, true},
               {{0, -2}, false, {0, -1.13f}, true}};
  for (const auto& test : cases) {
    Vec3 place = AtHeight(test.wanted, 3);
    // `place` is changed in the call, and the answer is about the clamped place, not the wanted
    // one.
    EXPECT_EQ(table->IsPosLegalOnBoard(place, test.inD), test.legal);
    EXPECT_THAT(Flat(place), IsAt(test.clamped.x, test.clamped.y));
    EXPECT_EQ(place.y, 3);
  }
}

TEST_F(SnookerTest, ColourGoesToAFreeSpotOrAlongItsLineAndCanBeAimedAtAgain) {
  Lay({{0, {0.574f, -0.25f}}, {1, {-1.022f, -0.545f}}});
  // The second id chooses the spot. That of 15 is covered by the cue ball, 10 is a red without a
  // spot, and the spot of 16 is free. After a refusal the ball stays where it was.
  EXPECT_FALSE(table->ResetColorBall(15, 15));
  EXPECT_THAT(Place(15), IsAt(-2, 0));
  EXPECT_FALSE(table->ResetColorBall(15, 10));
  EXPECT_TRUE(table->ResetColorBall(15, 16));
  // Made untouchable first, so that the cast shows whether the reset makes the ball solid again.
  Ball(15).SetCanCollided(false);
  Ball(15).ResetColorBall(View(15).Position(), false);
  EXPECT_EQ(table->CastAim(Ball(0).Body.position, kRight).info.iBallID, 15);

  table->SetBallPosition_OnMidLine(15);
  // One step of 0.07 from its spot at 0.569 toward baulk. Ball 11 likewise moves from -1.022 to
  // -1.092, along the line through its own spot.
  EXPECT_THAT(Place(15), IsAt(0.499f, -0.25f));
  table->SetBallPosition_OnMidLine(11);
  EXPECT_THAT(Place(11), IsAt(-1.092f, -0.545f));
  table->ResetColorBall_MidLine(11);
  EXPECT_THAT(Place(11), IsAt(-1.022f, -0.25f));

  table->ResetBlackBallWhileDraw();
  EXPECT_THAT(Flat(View(16).Position()), IsAt(1.403f, -0.25f));
  EXPECT_TRUE(View(16).IsActive() && Ball(16).Body.kinematic);
}

TEST_F(SnookerTest, ColourWithNoRoomTowardsBaulkGoesUpTheTable) {
  std::map<int, Vec2> line;
  // Centres 0.1 apart leave no room for a ball between them, so the search toward baulk fails and
  // the first step the other way, -1.022 + 0.07, is taken.
  for (int id = 1; id <= 8; ++id) line[id] = {-1.022f - 0.1f * (id - 1), -0.25f};
  Lay(line);
  table->SetBallPosition_OnMidLine(13);
  EXPECT_THAT(Place(13), IsAt(-0.952f, -0.25f));
}

TEST_F(SnookerTest, FirstHitMustSuitTheBallOn) {
  const struct {
    int ballOn, firstHit;
    bool legal;
  } cases[] = {{0, 10, true}, {0, 11, false}, {0, 0, false}, {1, 5, false}, {1, 16, true},
               {3, 12, true}, {3, 13, false}, {7, 16, true}, {-1, 8, false}};
  for (const auto& test : cases) {
    game->ballOn = test.ballOn;
    table->SetFirstHitByNet(test.firstHit);
    EXPECT_EQ(table->IsFirstHitLegal(), test.legal) << test.ballOn << ", " << test.firstHit;
  }
}

TEST_F(SnookerTest, DraggedColourAvoidsOnlyTheOtherObjectBalls) {
  game->draggedBall = 14;
  // The cue ball doesn't count as an obstacle here, unlike ball 16 below.
  EXPECT_TRUE(table->TryToDragColorBallTo(14, Ball(0).Body.position, true));
  EXPECT_FALSE(table->TryToDragColorBallTo(14, Ball(16).Body.position, true));
  EXPECT_FALSE(table->TryToPutColorBallTo(14, Ball(16).Body.position, {0.1f, 0, 0.2f}));
  EXPECT_THAT(Place(14), IsAt(0.1f, 0.2f));
  EXPECT_THROW(table->ForceMoveColorBall(17, {}, true), Error);
}

TEST(Geometry, TurnedCubeHoldsAndClampsSpheres) {
  // The quarter turn lays the long side along z, so the cube spans x from 0 to 2 and z from -2 to
  // 2. The sphere at z = 1.4 reaches 1.9 and fits; the one at x = 1.6 reaches 2.1 and doesn't.
  const Cube cube{{1, 0, 0}, {4, 2, 2}, AngleAxis(90, kUp)};
  EXPECT_TRUE(Geometry::SphereInCube({1, 0, 1.4f}, 0.5f, cube));
  EXPECT_FALSE(Geometry::SphereInCube({1.6f, 0, 0}, 0.5f, cube));
  EXPECT_THAT(Flat(Geometry::ClampPositionInCube(cube, {9, 0, 9}, 0.5f)), IsAt(1.5f, 1.5f));
}

TEST(PocketMeshes, NeedAProperArcAndThreeSegments) {
  // Three segments over a quarter circle give six entries, two for each. A full turn isn't
  // accepted as an arc and gives an empty mesh instead of an error.
  EXPECT_EQ(AddCircleMesh({}, 1, 3, 1, 0, {0, 90}).size(), 6u);
  EXPECT_TRUE(AddCircleMesh({}, 1, 3, 1, 0, {0, 360}).empty());
  EXPECT_TRUE(AddCircleMesh({}, 1, 2, 1, 0).empty());
  EXPECT_TRUE(AddFanMesh({}, 2, 1, 3, 0, 0, {0, 90}).empty());
}

}  // namespace
}  // namespace physics

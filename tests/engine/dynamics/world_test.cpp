/*
 * Runs small scenes through World::Step and compares the outcome with values worked out from
 * mechanics. The fixture listens to its own world: contacts add the velocity before impact to
 * impacts, sensor entries add a name to entries and may run a handler in the middle of the step.
 * Lengths are in metres, and time goes in steps of 5 ms unless a test says otherwise. Many tests
 * depend on impacts being found at their moment within a step, not at its end.
 */
#include "engine/dynamics/world.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr float kRadius = 0.03f;
constexpr float kStep = 0.005f;

class WorldTest : public testing::Test, public WorldListener {
 protected:
  WorldTest() { world.SetListener(this); }

  /// A ball that cannot fall, with perfect bounce and no friction of its own.
  Body& AddBall(float x, float z, Vec3 velocity = {}) {
    // Tests keep this reference while they add more bodies, so the world must not move those it
    // already holds.
    return world.Add(Body{.position = {x, kRadius, z},
                          .velocity = velocity,
                          .radius = kRadius,
                          .mass = 0.17f,
                          .surface = {0, 1},
                          .frozen = {false, true, false}});
  }
  Collider& AddFloor() {
    // The top face lies at y = 0, where a ball at height kRadius just touches it. Mix::Greatest
    // lets the floor's friction of 0.2 win over the ball's 0.
    return world.Add(Collider{"floor", {Box({0, -0.005f, 0}, {40, 0.01f, 40})}, 0, false, {0.2f, 0, Mix::Greatest}});
  }
  /// One millimetre thick, with its near face at x.
  Collider& AddWall(float x, ContactSurface surface = {0, 1}) {
    // The box is centred half its thickness behind x and at the height of the balls' centres.
    return world.Add(Collider{"wall", {Box({x + 0.0005f, kRadius, 0}, {0.001f, 0.002f, 40})}, 0, false, surface});
  }
  void Run(float seconds) {
    // The quotient of two floats can fall just below a whole number, so cutting it off could lose
    // a step.
    for (int i = 0; i < RoundToInt(seconds / kStep); ++i) world.Step(kStep);
  }

  void OnContact(const Contact& contact) override { impacts.push_back(contact.relativeVelocity); }
  void OnSensorEntry(Body& body, const Collider& collider) override {
    // Solid colliders are reported here as well as triggers, once the body has a sensor radius.
    entries.push_back(collider.name);
    if (onEntry) onEntry(body);
  }

  World world;
  std::vector<Vec3> impacts;
  std::vector<std::string> entries;
  std::function<void(Body&)> onEntry;
};

TEST_F(WorldTest, SlidingBallSettlesAtFiveSeventhsOfItsSpeed) {
  AddFloor();
  Body& ball = AddBall(0, 0, {1.4f, 0, 0});
  Run(0.1f);
  // Still sliding: friction takes 0.2 * 9.81 = 1.962 m/s off the speed in a second, so 0.196 in
  // this tenth.
  EXPECT_NEAR(ball.velocity.x, 1.4f - 0.2f * 9.81f * 0.1f, 1e-4f);
  Run(1);
  // A solid ball stops sliding at 5/7 of its first speed, here 1 m/s. That takes about 0.2 s,
  // after which friction must no longer slow it.
  EXPECT_NEAR(ball.velocity.x, 1, 1e-4f);
  // Rolling means that spin times radius equals speed. The sign is negative because a ball going
  // towards +x turns about -z.
  EXPECT_NEAR(ball.spin.z * kRadius, -1, 1e-4f);
  EXPECT_EQ(ball.position.y, kRadius);
}

TEST_F(WorldTest, BallStruckTwoFifthsAboveItsCentreRollsAtOnceAndTurnsAsFarAsItTravels) {
  AddFloor();
  Body& ball = AddBall(0, 0);
  // The impulse has to wake the ball, or it would stay where it is.
  ball.Sleep();
  // The distance that a rolling ball covers in a quarter of a turn, about 47 mm.
  const float quarterTurn = kRadius * kPi / 2;
  // The impulse gives a hundred times that distance per second, so 0.01 s covers it once. Acting
  // 0.4 radii above the centre, on a ball whose inertia is 0.4 m r², it also gives exactly the
  // spin of rolling, and friction has nothing to change.
  ball.ApplyImpulse({0.17f * quarterTurn * 100, 0, 0}, ball.position + Vec3(-kRadius, 0.4f * kRadius, 0));
  Run(0.01f);
  EXPECT_NEAR(ball.position.x, quarterTurn, 1e-6f);
  // After a quarter turn the top of the ball points along its travel.
  EXPECT_LT(Angle(ball.rotation * kUp, kRight), 0.1f);
}

TEST_F(WorldTest, StunShotPartsTheBallsAtRightAngles) {
  for (const float cut : {5.f, 30.f, 60.f, 85.f}) {
    const float lane = cut;  // Each pair has a stretch of the plane to itself.
    Body& cue = AddBall(0, lane / 50, {8, 0, 0});
    // At contact the centres are two radii apart, so this sideways offset sets the line between
    // them at the cut angle: for 30 degrees it is 0.06 * 0.5 = 0.03 m. Without friction the object
    // ball leaves along that line, and with equal masses and a perfect bounce the cue ball leaves
    // at right angles to it.
    Body& object = AddBall(0.5f, lane / 50 + 2 * kRadius * std::sin(cut * kRadiansPerDegree));
    // At 8 m/s this is 0.56 m, enough to reach the object ball half a metre away at each of these
    // angles.
    Run(0.07f);
    EXPECT_NEAR(Angle(cue.velocity, object.velocity), 90, 0.05f) << cut;
    EXPECT_NEAR(Angle(object.velocity, kRight), cut, 0.05f);
    cue.active = object.active = false;
  }
}

TEST_F(WorldTest, ThinWallStopsAnySpeedAndReportsTheVelocityBefore) {
  // Mix::Least picks the wall's bounce of 0.5 over the ball's 1.
  AddWall(1, {0, 0.5f, Mix::Average, Mix::Least});
  Body& ball = AddBall(0, 0, {400, 0, 0});
  world.Step(kStep);
  // The step would carry the ball 2 m, far beyond a wall 1 mm thick. It touches with its centre at
  // 0.97 m, and the remaining 1.03 m are covered backwards at half the speed.
  EXPECT_NEAR(ball.position.x, 0.97f - 1.03f / 2, 1e-4f);
  EXPECT_THAT(impacts, ElementsAre(Vec3(400, 0, 0)));
}

TEST_F(WorldTest, ImpactRunsThroughATouchingRowThatOtherwiseStaysAtRest) {
  AddFloor();
  std::vector<Body*> row;
  for (int i = 0; i < 4; ++i) row.push_back(&AddBall(1 + 2 * kRadius * i, 0));
  Run(1);
  // Exact equality on purpose: touching balls at rest must not push one another apart, not even by
  // rounding.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(row[i]->position.x, 1 + 2 * kRadius * i);
  EXPECT_TRUE(row[0]->asleep);

  // The gap to the row is 5 mm and the ball covers 10 mm in a step, so the impact falls within the
  // single step below.
  AddBall(0.935f, 0, {2, 0, 0});
  world.Step(kStep);
  // The speed must pass through all four sleeping balls in that same step. The tolerance leaves
  // room for floor friction, which takes about 0.01 m/s in a step.
  EXPECT_NEAR(row[3]->velocity.x, 2, 0.02f);
  EXPECT_NEAR(row[1]->velocity.x, 0, 1e-4f);
}

TEST(World, PackSharesAHardImpactEvenlyAndKeepsItsMomentum) {
  // The balls stand 3 mm apart, less than the pack gap of 4 mm, so the hit is shared among them
  // although they do not touch.
  World world({.gravity = {}, .packGap = 0.004f});
  std::vector<Body*> balls;
  for (int row = 0; row < 3; ++row) {
    for (int k = 0; k <= row; ++k) {
      // Rows of one, two and three balls. 0.866 is the height of a triangle with sides of 1, which
      // makes neighbours equally distant within and between rows.
      const Vec3 place = Vec3(row * 0.8660254f, 0, k - row / 2.f) * (2 * kRadius + 0.003f);
      balls.push_back(&world.Add(Body{.position = place, .radius = kRadius, .surface = {0, 0.95f}}));
    }
  }
  // The striking ball has 10 mm to go and the step allows 16, so the impact comes well before its
  // end.
  balls.push_back(&world.Add(Body{.position = {-0.07f, 0, 0}, .velocity = {8, 0, 0}, .radius = kRadius}));
  world.Step(0.002f);

  Vec3 momentum;
  float energy = 0;
  for (const Body* ball : balls) {
    momentum += ball->velocity;
    // The masses are left alike, so sums of velocities and of their squares stand for momentum and
    // energy. The start gives 8 and 64, and a bounce of 0.95 has to lose some of the 64.
    energy += glm::dot(ball->velocity, ball->velocity);
  }
  EXPECT_LT(glm::distance(momentum, Vec3(8, 0, 0)), 1e-3f);
  EXPECT_LT(energy, 64);
  // Balls 3 and 5 are the outer corners of the last row, mirrored about the line of the shot.
  EXPECT_NEAR(balls[3]->velocity.z, -balls[5]->velocity.z, 1e-3f);
  // Ball 4 is in the middle of the last row, so the impact must have crossed the whole pack within
  // the step.
  EXPECT_GT(balls[4]->velocity.x, 0.5f);
}

TEST_F(WorldTest, OverlapsPartWithoutSpeedAndNeverThroughAWall) {
  AddWall(1);
  Body& inner = AddBall(0.97f, 0);
  // Just 1 mm apart, the balls overlap almost wholly, and the inner one already touches the wall.
  // Sharing the correction would push it into the wall, so the outer ball has to make the whole
  // way to 0.97 - 0.06 = 0.91 m.
  Body& outer = AddBall(0.969f, 0);
  Run(0.2f);
  EXPECT_NEAR(inner.position.x, 0.97f, 1e-5f);
  EXPECT_NEAR(outer.position.x, 0.91f, 1e-5f);
  // Parting an overlap changes places only. Speed left over from it would make the balls fly
  // apart.
  EXPECT_EQ(inner.velocity, Vec3(0));
  EXPECT_EQ(outer.velocity, Vec3(0));
}

TEST_F(WorldTest, DroppedBallComesToRestOnTheFloorAndStopsReporting) {
  AddFloor();
  Body& ball = AddBall(0, 0);
  ball.frozen.y = false;
  ball.position.y = 0.5f;
  Run(3);
  EXPECT_TRUE(ball.asleep);
  EXPECT_NEAR(ball.position.y, kRadius, 1e-5f);
  // More than two contacts show that it bounced, and fewer than ten that lying on the floor is not
  // reported at each of the 600 steps.
  EXPECT_THAT(impacts.size(), testing::AllOf(testing::Gt(2), testing::Lt(10)));
}

TEST_F(WorldTest, SwitchesAndLayersDecideWhatABallMeets) {
  Body& obstacle = AddBall(0.5f, 0);
  Body& ball = AddBall(0, 0);
  // Sends the ball from the origin at 1 m/s for one second. The answer is 1 if it met nothing and
  // -1 if it bounced straight back.
  const auto speedAfterPassing = [&] {
    ball.position.x = 0;
    ball.velocity = {1, 0, 0};
    Run(1);
    return ball.velocity.x;
  };
  obstacle.kinematic = true;
  // A kinematic body acts as if it had no end of mass. An ordinary ball of equal mass would have
  // taken over the speed and stopped this one.
  EXPECT_FLOAT_EQ(speedAfterPassing(), -1);
  EXPECT_EQ(obstacle.position.x, 0.5f);
  obstacle.solid = false;
  EXPECT_EQ(speedAfterPassing(), 1);
  obstacle.solid = true;
  obstacle.layer = 31;
  // The obstacle is solid again, so from here on just this switch lets the ball through.
  world.SetLayersMeet(31, 0, false);
  EXPECT_EQ(speedAfterPassing(), 1);

  const Collider& wall = AddWall(0.8f);
  EXPECT_FLOAT_EQ(speedAfterPassing(), -1);
  world.Remove(wall);
  EXPECT_EQ(speedAfterPassing(), 1);
}

// Touches that press report only the first of them. A collider that takes the place, and usually the memory, of one
// just removed has not been touched yet.
TEST_F(WorldTest, AColliderInThePlaceOfARemovedOneReportsItsFirstPressingTouch) {
  Body& ball = AddBall(0.5f - kRadius - 1e-5f, 0);
  const auto press = [&] {
    // The gap is 0.01 mm and the ball covers 0.025 mm in a step, so it reaches the wall, slowly
    // enough to count as pressing.
    ball.velocity = {0.005f, 0, 0};
    world.Step(kStep);
    return impacts.size();
  };
  const Collider& wall = AddWall(0.5f);
  EXPECT_EQ(press(), 1u);
  EXPECT_EQ(press(), 1u);
  world.Remove(wall);
  AddWall(0.5f);
  EXPECT_EQ(press(), 2u);
}

TEST_F(WorldTest, SensorReportsEachEntryOnceAndItsHandlerActsWithinTheStep) {
  world.Add(Collider{"post", {Capsule{{0.5f, -1, 0}, {0.5f, 1, 0}, 0.001f}}, 0, true});
  AddWall(1);
  Body& ball = AddBall(0, 0, {1, 0, 0});
  // The sensor reaches 1.5 mm beyond the ball, so a wall is entered before the ball bounces off
  // it.
  ball.sensorRadius = kRadius + 0.0015f;
  Run(2);
  // The ball passes the post, turns back at the wall and passes the post again, which counts as a
  // new entry.
  EXPECT_THAT(entries, ElementsAre("post", "wall", "post"));

  world.SetLayersMeet(1, 0, false);
  onEntry = [&](Body& body) {
    // The post's surface is at 0.499 m and the sensor reaches 0.0315 m. The handler must see the
    // body at that moment, not at the end of a step 2 m long.
    EXPECT_NEAR(body.position.x, 0.4675f, 1e-5f);
    // A step inside a step is refused, since the outer one is still at work on the bodies.
    EXPECT_THROW(world.Step(kStep), Error);
    body.layer = 1;
  };
  ball.velocity.x = 400;
  world.Step(kStep);
  // The layer changed by the handler counts for the rest of the same step, so the ball goes
  // through the wall at 1 m.
  EXPECT_GT(ball.position.x, 1.5f);
}

TEST_F(WorldTest, ATriggersListenerHearsEachSensorComeAndGo) {
  struct Heard : TriggerListener {
    explicit Heard(std::vector<std::string>& notes, std::vector<float>& places) : notes(notes), places(places) {}
    void OnTriggerEnter(const Collider& trigger, const Body& body) override { Note("enter", trigger, body); }
    void OnTriggerExit(const Collider& trigger, const Body& body) override { Note("exit", trigger, body); }
    void Note(const char* what, const Collider& trigger, const Body& body) {
      notes.push_back(fmt::format("{} {} {}", what, trigger.name, body.tag));
      places.push_back(body.position.x);
    }
    std::vector<std::string>& notes;
    std::vector<float>& places;
  };
  std::vector<std::string> notes;
  std::vector<float> places;
  // The listener holds references to both vectors, which therefore are declared before it.
  const auto heard = std::make_shared<Heard>(notes, places);
  // It spans x from 0.4 to 0.6. With a sensor radius of 0.03 the ball is inside from 0.37 to 0.63,
  // on its way out and on its way back from the wall.
  Collider& pocket = world.Add(Collider{"pocket", {Box({0.5f, 0, 0}, {0.2f, 1, 1})}, 0, true});
  pocket.triggerListener = heard;
  AddWall(1).triggerListener = heard;  // Solid: not a trigger, so it tells nothing.
  Body& ball = AddBall(0, 0, {1, 0, 0});
  ball.sensorRadius = kRadius;
  ball.tag = 7;
  Run(2);
  EXPECT_THAT(notes, ElementsAre("enter pocket 7", "exit pocket 7", "enter pocket 7", "exit pocket 7"));
  // An entry is found at its moment; a departure by the next step, within 5 mm at this speed.
  const float expected[] = {0.37f, 0.63f, 0.63f, 0.37f};
  // An assertion, because the loop below reads places by index.
  ASSERT_EQ(places.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(places[i], expected[i], 0.006f) << i;
}

TEST_F(WorldTest, ASensorInATriggerThatItsLayerNoLongerMeetsLeavesIt) {
  struct Heard : TriggerListener {
    void OnTriggerEnter(const Collider&, const Body& body) override { notes.emplace_back("enter", body.position.x); }
    void OnTriggerExit(const Collider&, const Body& body) override { notes.emplace_back("exit", body.position.x); }
    std::vector<std::pair<std::string, float>> notes;
  };
  // Two ways to end the same meeting: by moving the body to another layer or by switching off the
  // pair of layers.
  const struct {
    const char* name;
    void (*part)(World& world, Body& ball);
  } cases[] = {
      {"the body's layer changes", [](World&, Body& ball) { ball.layer = 1; }},
      {"the layers stop meeting", [](World& world, Body&) { world.SetLayersMeet(0, 2, false); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // This world hides the fixture's, so that the switches of one case do not reach the next.
    World world;
    world.SetLayersMeet(1, 2, false);
    const auto heard = std::make_shared<Heard>();
    world.Add(Collider{"pocket", {Box({0.5f, 0, 0}, {0.2f, 1, 1})}, 2, true}).triggerListener = heard;
    Body& ball = world.Add(Body{.position = {0.3f, kRadius, 0},
                                .velocity = {1, 0, 0},
                                .radius = kRadius,
                                .sensorRadius = kRadius,
                                .mass = 0.17f,
                                .frozen = {false, true, false}});
    while (ball.position.x < 0.45f) world.Step(kStep);
    ASSERT_EQ(heard->notes.size(), 1u);
    EXPECT_NEAR(heard->notes[0].second, 0.37f, 0.001f);

    test.part(world, ball);
    // Kept before the step, because the exit must be told before the ball moves on.
    const float inside = ball.position.x;
    world.Step(kStep);
    // It leaves where it is, in the middle of the trigger, and is not heard again as it goes on through and out.
    ASSERT_EQ(heard->notes.size(), 2u);
    EXPECT_EQ(heard->notes[1], (std::pair<std::string, float>("exit", inside)));
    // Another half metre of travel, which takes the ball out on the far side.
    for (int i = 0; i < 100; ++i) world.Step(kStep);
    EXPECT_GT(ball.position.x, 0.9f);
    EXPECT_EQ(heard->notes.size(), 2u);
  }
}

TEST_F(WorldTest, MeshIsSolidOnlyFromTheSideOfItsNormals) {
  const Vec3 vertices[] = {{1, -1, -1}, {1, -1, 1}, {1, 1, 0}};
  const Vec3 normals[] = {-kRight, -kRight, -kRight};
  // The triangle stands at x = 1 and faces -x, towards the ball in front.
  world.Add(Collider{"sheet", MeshShapes(vertices, normals, std::array{0, 2, 1}), 0, false, {0, 1}});
  Body& front = AddBall(0.5f, 0.1f, {1, 0, 0});
  Body& behind = AddBall(1.5f, -0.1f, {-1, 0, 0});
  Run(1);
  // It touches at 0.97 m after 0.47 s, and the other 0.53 s take it back to 0.44 m.
  EXPECT_NEAR(front.position.x, 0.44f, 1e-4f);
  // This ball comes from the back and covers its full metre as if nothing were there.
  EXPECT_NEAR(behind.position.x, 0.5f, 1e-4f);
  EXPECT_THROW(MeshShapes(vertices, normals, std::array{0, 1, 3}), Error);
}

TEST_F(WorldTest, CastsFindEachKindOfShape) {
  // The expected values follow from geometry. In the first case the radii add up to 0.5 and the
  // centre lies 0.3 to the side, so contact comes 0.4 before x = 2, at 1.6. The box turned by 45
  // degrees puts an edge 0.7071 ahead of its centre, which with the radius gives 1.19289.
  const struct {
    Convex shape;
    float radius, distance;
    Vec3 normal;
  } cases[] = {
      {Sphere{{2, 0, 0.3f}, 0.4f}, 0.1f, 1.6f, {-0.8f, 0, -0.6f}},
      {Capsule{{2, -1, 0}, {2, 1, 0}, 0.25f}, 0, 1.75f, {-1, 0, 0}},
      {Box({2, 0, 0}, {1, 1, 1}), 0, 1.5f, {-1, 0, 0}},
      {Box({2, 0, 0}, {1, 1, 1}, AngleAxis(45, kUp)), 0.1f, 1.19289f, {-1, 0, 0}},
      {Triangle({2, -1, 0.3f}, {2, 1, 0.3f}, {2, 0, 2}, -kRight), 0.5f, 1.6f, {-0.8f, 0, -0.6f}},
      {Triangle({2, -1, -1}, {2, 1, -1}, {2, 0, 2}, -kRight), 0, 2, {-1, 0, 0}},
  };
  for (const auto& test : cases) {
    const Collider& collider = world.Add(Collider{"target", {test.shape}});
    // The direction is three units long on purpose: the distance must come back in metres, not in
    // multiples of it.
    const auto hit = world.CastSphere({}, test.radius, {3, 0, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, test.distance, 1e-4f);
    EXPECT_LT(glm::distance(hit->normal, test.normal), 1e-3f);
    // A reach 1 cm too short must find nothing.
    EXPECT_FALSE(world.CastSphere({}, test.radius, kRight, test.distance - 0.01f));
    world.Remove(collider);
  }
}

TEST_F(WorldTest, CastsPassTriggersOtherLayersAndWhatTheyStartIn) {
  // Four things stand in the way and must be passed over: a ball that the cast starts in, a
  // trigger, a ball on a masked layer and one that is not solid.
  AddBall(0.01f, 0);
  AddWall(0.3f).trigger = true;
  AddBall(0.5f, 0).layer = 3;
  AddBall(0.7f, 0).solid = false;
  const Body& target = AddBall(1, 0);
  const auto hit = world.CastSphere({0, kRadius, 0}, kRadius, kRight, 5, ~LayerBit(3));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, &target);
  EXPECT_NEAR(hit->point.x, 0.97f, 1e-5f);
}

}  // namespace
}  // namespace engine

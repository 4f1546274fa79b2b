// A shot engine with visible balls, and a game that notes all it is told.
#pragma once

#include "physics/eight_ball_physics.h"
#include "physics/snooker_physics.h"
#include "tests/support/engine_test.h"

namespace physics {

// The direction may have any length, as StrikeWithoutAiming normalises it. The angle is in
// degrees, counted as in the constants below.
struct Stroke {
  Vec2 direction{1, 0};
  float power = 0.3f;
  float spinShare = 0;
  float spinAngle = 0;
};

inline constexpr float kRightSide = 0, kTop = 90, kLeftSide = 180, kBottom = 270;

/// The power at which the cue ball leaves at that speed.
inline float PowerFor(float speed) { return std::log2(1 + speed / 8); }

// Keeps what the engine reports, in order of arrival, and answers its questions from the three
// plain fields, which a test may set beforehand.
struct NotingGame : IShotGame {
  void CallBack_PhysicOneShootFirstHit(int id) override { firstHits.push_back(id); }
  void CallBack_PhysicAllBallStop(int id, int64_t, int64_t) override { stops.push_back(id); }
  int GetNowPlayerFirstAimBall() override { return aimBall; }
  // A message with a ball becomes one text, such as "Potted 3"; without a ball it is the bare
  // type.
  void PostShotMessage(const std::string& type, std::optional<int> ballId) override {
    messages.push_back(ballId ? fmt::format("{} {}", type, *ballId) : type);
  }
  int PlayerNextBallIndex() override { return ballOn; }
  int TestMoveBallID() override { return draggedBall; }

  int aimBall = 0, ballOn = 0, draggedBall = 0;
  std::vector<int> firstHits, stops;
  std::vector<std::string> messages;
  std::vector<std::pair<std::string, float>> sounds;
};

template <class Physics>
class TableTest : public support::EngineTest {
 protected:
  TableTest() {
    Log::SetPrintLevel(LogLevel::Warning);
    NewTable();
  }

  /// Replaces the engine by a freshly racked one.
  void NewTable(uint64_t seed = 1) {
    if (table) table->GetObject().DestroyNow();
    // Seeded before the engine is made and racked, so that whatever is drawn from here on repeats
    // with the seed.
    Random::Seed(seed);
    game = std::make_shared<NotingGame>();
    // The lambda looks up the game when a sound is played, so sounds go to the present game even
    // after NewTable has replaced it.
    Service<ShotServices>().PlaySegmentationSound = [this](const std::string& key, float volume) {
      game->sounds.emplace_back(key, volume);
    };
    table = SceneObject::Create("Physics")->Add<Physics>();
    table->SetGame(table, *game);
    table->InitMediator();
    // Gives each ball the object that shows it, which View returns.
    for (const auto& ball : table->Balls()) ball->SetTargetBall(SceneObject::Create("view", &table->GetObject()));
    table->OneGameRestart();
  }

  /// Leaves only these balls on the table.
  void Lay(const std::map<int, Vec2>& places) {
    for (const auto& ball : table->Balls()) {
      if (places.contains(ball->ID)) {
        ball->Body.position = AtHeight(places.at(ball->ID), table->BallHeight());
        ball->OneGameRestart();
      } else {
        // A ball that is not listed is sunk to the height of potted balls, which takes it out of
        // play. Its view is moved along at once, with no frame run in between.
        ball->SetPose({.position = {0, EB_ObjectInfo::kPottedY, 0}});
        ball->SyncToTargetImmediately();
      }
    }
  }

  /// Aims and strikes as the game does.
  void Strike(const Stroke& stroke) {
    Aim(stroke.direction);
    StrikeWithoutAiming(stroke);
  }
  // Forgets the first hits of earlier shots, so that a test sees those of one shot only. The ray
  // starts where the cue ball lies now, so the balls must be laid out before.
  void Aim(Vec2 direction) {
    game->firstHits.clear();
    table->ShowWaitPlayerShoot(false, false);
    table->SetAimHitInfo(table->CastAim(Ball(0).Body.position, AtHeight(direction, 0)).info);
  }
  // Leaves the stored aim as it was, so the stroke can differ from what was aimed at.
  void StrikeWithoutAiming(const Stroke& stroke) {
    table->SetImpulse(CueImpulse(*table, Ball(0).Body.position, Normalized(AtHeight(stroke.direction, 0)),
                                 stroke.spinShare, stroke.spinAngle, stroke.power));
    table->StartShot(Ball(0));
  }
  void Simulate() {
    // Ten frames are the limit, so a shot that does not end fails the test instead of hanging it.
    for (int frames = 0; table->InMove && frames < 10; ++frames) table->SimulateFrame(0);
    ASSERT_FALSE(table->InMove);
  }
  void Shoot(const Stroke& stroke) {
    Strike(stroke);
    Simulate();
  }
  void Replay() {
    // Returns once the engine no longer replays, so the poses read afterwards are final.
    table->ShootOnWhiteBall(0.5f);
    ASSERT_TRUE(RunUntil([&] { return !table->IsReplaying(); }));
  }

  BallListener& Ball(int id) { return table->Ball(id); }
  Vec2 Place(int id) { return Flat(Ball(id).Body.position); }
  SceneObject& View(int id) { return *Ball(id).m_goTargetBall; }
  /// The ball's recorded keyframes that are not plain motion.
  Keyframes Events(int id) {
    // Filters a copy; the ball's own record stays whole.
    Keyframes events = Ball(id).m_arrMoveInfos;
    std::erase_if(events, [](const BallMoveInfo& keyframe) { return keyframe.iState == kStateMoving; });
    return events;
  }

  Ref<Physics> table;
  std::shared_ptr<NotingGame> game;
};

using EightBallTest = TableTest<EightBallPhysics>;
using SnookerTest = TableTest<SnookerPhysics>;
using BothGames = testing::Types<EightBallPhysics, SnookerPhysics>;

// The matched value is a flat place, so its y is the table's z.
MATCHER_P2(IsAt, x, z, fmt::format("is at ({}, {})", x, z)) {
  *result_listener << fmt::format("({}, {})", arg.x, arg.y);
  return glm::distance(arg, Vec2(x, z)) < 1e-4f;
}

}  // namespace physics

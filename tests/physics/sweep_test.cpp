// Plays many random shots a step at a time, and checks what must hold for every one. BILLIARDS_SWEEP_SHOTS says how
// many.
#include <cstdlib>
#include <numeric>

#include "tests/physics/table_fixture.h"

namespace physics {
namespace {

// Slack for rounding, in the table's units of length. It bounds how far balls may overlap, how far
// one may sink into a cushion, and how far beyond the aimed contact a shot without a hit may end.
constexpr float kTolerance = 0.0002f;
/// Until the correction, a millisecond or two after the first contact, the struck ball moves among balls that are not
/// solid. What it overlaps by then has this long to part.
constexpr float kGraceSeconds = 0.05f, kGraceOverlap = 0.02f;

// The sign tells to which side of the first vector the second one points. Parallel vectors give 0.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

template <class Physics>
class SweepTest : public TableTest<Physics> {
 protected:
  using TableTest<Physics>::table;

  // The base class has built the table by now, so its cushions can be read. Points 0 to 3 of an
  // outline are joined into three faces, and no face leads from point 3 back to point 0.
  SweepTest() {
    for (const CushionDescription& cushion : table->Table().cushions) {
      const auto outline = cushion.Outline();
      for (int i = 0; i < 3; ++i) m_faces.emplace_back(outline[i], outline[i + 1]);
    }
  }

  /// Every fifth shot is a break, two in five play on from where the balls lie, and the rest have a new layout.
  Stroke SetUpShot(int number) {
    // Of shots 5 to 9, shot 5 racks, 6 and 7 play on, and 8 and 9 scatter.
    if (number % 5 == 0) Rack();
    if (number % 5 >= 3) Scatter();
    table->ShowWaitPlayerShoot(false, false);

    // Draws beyond 0 and 1 are clamped, which makes the extremes common: a share of -0.2 becomes
    // 0, and one of 1.05 becomes 1. The power is drawn from 0.03 up, so no stroke is without
    // force.
    Stroke stroke{.power = number % 5 == 0 && Random::Int(0, 2) ? 1 : Clamp01(Random::Float(0.03f, 1.1f)),
                  .spinShare = Clamp01(Random::Float(-0.3f, 1.1f)),
                  .spinAngle = Random::Float(0, 360)};
    const BallListener& target = this->Ball(Random::Int(1, number % 5 == 0 ? 11 : table->Table().ballCount));
    const Vec2 scatter(Random::Float(-0.06f, 0.06f), Random::Float(-0.06f, 0.06f));
    // The scatter is added before the direction is normalised, so it turns the aim more the nearer
    // the target lies: 0.06 to the side is about 3 degrees at a distance of 1, and about 17 at
    // 0.2. With a potted target the scatter alone is the direction.
    stroke.direction =
        target.IsLive() && Random::Int(0, 4) ? this->Place(target.ID) - this->Place(0) + scatter : scatter;
    return stroke;
  }

  // A failed ASSERT only leaves the function it stands in, so the loop that calls this looks at
  // HasFailure before it sets up another shot.
  void PlayChecked(const Stroke& stroke) {
    table->m_bTestMode = true;
    this->Strike(stroke);
    // Copied before the first step: it is the forecast that the real contact is held against.
    const AimHitInfo aim = table->GetAimHitInfo();
    // Each ball's pose after every step, as the recorded paths are thinned.
    std::vector<Keyframes> steps(table->Balls().size());
    // A step that leaves a ball in place adds nothing, so neighbours in a path differ in position.
    const auto noteSteps = [&] {
      for (const auto& ball : table->Balls()) {
        Keyframes& path = steps[ball->ID];
        if (path.empty() || path.back().ptPos != ball->Body.position) {
          path.push_back({table->m_fMoveTime, kStateMoving, 0, ball->Body.position, ball->Body.rotation});
        }
      }
    };
    // Gives each path its starting pose. ExpectWithinCushions takes the height of that pose as the
    // one the ball keeps until it drops.
    noteSteps();
    float energy = Energy(), correctionTime = 0;
    while (table->InMove) {
      // Read before the step, since the correction is known only by this answer changing from
      // false to true within one step.
      const bool wasAfterFirstHit = table->IsAfterFirstHit();
      table->OnClick_OneStep();
      table->SimulateFrame(0);
      noteSteps();
      const bool isCorrection = table->IsAfterFirstHit() && !wasAfterFirstHit;
      if (isCorrection) correctionTime = table->m_fMoveTime;

      // Also ends the loop for a shot that would never come to rest.
      ASSERT_LE(table->m_fMoveTime, 20);
      // The limit is the energy after the previous step, not at the start, so a small gain shows
      // even late in a shot. The factor leaves room for rounding: 2 may become 2.00002. The
      // correction may add energy, and what it leaves is the next limit.
      ASSERT_TRUE(isCorrection || Energy() <= energy * 1.00001f) << energy << " rose to " << Energy();
      energy = Energy();
      // A correction at 0.4 s gives the balls until 0.45 s. Without one correctionTime stays 0, so
      // the first 0.05 s of a shot are lenient too. Once the shot has ended the strict limit
      // holds, however early that is.
      const bool inGrace = table->InMove && table->m_fMoveTime < correctionTime + kGraceSeconds;
      ASSERT_LE(DeepestOverlap(), inGrace ? kGraceOverlap : kTolerance) << "at " << table->m_fMoveTime;
      if (isCorrection) ExpectPromiseKept(aim);
    }
    for (const auto& ball : table->Balls()) {
      // The recorded path is thinned, so a straight line between two of its keyframes could cut
      // through a cushion that the ball itself went round. That is why it is checked besides the
      // single steps.
      ExpectWithinCushions(*ball, ball->m_arrMoveInfos);
      ExpectWithinCushions(*ball, steps[ball->ID]);
    }
    if (!table->IsAfterFirstHit() && this->Ball(0).IsLive()) ExpectStoppedShort(aim);
  }

 private:
  void Rack() {
    std::vector<int> rack(table->Table().ballCount - 1);
    std::iota(rack.begin(), rack.end(), 1);
    // Only the front of the rack is mixed; the entries behind it stay in ascending order.
    for (int i = 1; i < 10; ++i) std::swap(rack[i], rack[Random::Int(0, i + 1)]);
    table->OneGameRestart(rack);
    Vec3 place = RandomPlace();
    // The answer is not used: a place outside is drawn on purpose, and the cue ball is put down in
    // either case.
    table->IsPosLegalOnBoard(place, true);
    table->TryToPutWhiteBallTo(place, this->Ball(0).Body.position);
  }

  /// Some places lie outside, so that many balls are clamped to a cushion.
  Vec3 RandomPlace() {
    const Vec2 share(Random::Float(-1.1f, 1.1f), Random::Float(-1.1f, 1.1f));
    return AtHeight(table->Table().clothCenter + share * Vec2(table->m_fBoardMaxX, table->m_fBoardMaxZ), 0);
  }

  void Scatter() {
    std::map<int, Vec2> places;
    // The loop has no increment, because a refused place is simply drawn again. The key is the
    // number of places so far, so the IDs run from 0 without a gap and the cue ball is among them.
    for (const int count = Random::Int(2, table->Table().ballCount + 1); std::ssize(places) < count;) {
      Vec3 place = RandomPlace();
      const auto overlaps = [&](const auto& other) {
        return glm::distance(other.second, Flat(place)) < 2 * table->BallRadius();
      };
      if (table->IsPosLegalOnBoard(place, false) && std::ranges::none_of(places, overlaps)) {
        places.emplace(places.size(), Flat(place));
      }
    }
    this->Lay(places);
  }

  /// Of the balls on the cloth, for a unit of mass.
  float Energy() const {
    float sum = 0;
    for (const auto& ball : table->Balls()) {
      const Body& body = ball->Body;
      const Vec3 rim = body.spin * body.radius;
      // A solid ball's moment of inertia is 2/5 of mass times radius squared, and half of that
      // gives the fifth. A ball rolling at speed 1 has a rim speed of 1 and counts 0.5 + 0.2 =
      // 0.7. A potted ball drops out of the sum, which can only lower it.
      if (ball->IsLive()) sum += glm::dot(body.velocity, body.velocity) / 2 + glm::dot(rim, rim) / 5;
    }
    return sum;
  }

  float DeepestOverlap() const {
    const auto balls = table->Balls();
    // Farther apart than touching balls are, so with fewer than two solid balls the result is
    // negative and passes.
    float nearest = 1;
    for (size_t i = 0; i < balls.size(); ++i) {
      if (!balls[i]->IsLive() || !balls[i]->Body.solid) continue;
      for (const auto& other : balls.subspan(i + 1)) {
        if (!other->IsLive() || !other->Body.solid) continue;
        nearest = std::min(nearest, glm::distance(balls[i]->Body.position, other->Body.position));
      }
    }
    return 2 * table->BallRadius() - nearest;
  }

  void ExpectWithinCushions(const BallListener& ball, const Keyframes& path) const {
    for (size_t i = 1; i < path.size(); ++i) {
      const Vec2 from = Flat(path[i - 1].ptPos), to = Flat(path[i].ptPos);
      // Another height than at the start means that the ball is dropping. From there on it must
      // stay near the centre of its pocket, and the cushions no longer count. IsLive gives the
      // state at the end of the shot, as this runs after the last step.
      if (path[i].ptPos.y != path[0].ptPos.y) {
        ASSERT_FALSE(ball.IsLive());
        ASSERT_LT(glm::distance(to, table->Table().pockets[ball.HitPocketId].center), 0.09f) << "left its pocket";
        continue;
      }
      for (const auto& [a, b] : m_faces) {
        // The share of the way from a to b at which the face is nearest. For a face from (0, 0) to
        // (2, 0) and a ball at (3, 1) the projection is 6 / 4 = 1.5, clamped to 1, so the distance
        // is taken to the corner b.
        const float along = Clamp01(glm::dot(to - a, b - a) / glm::dot(b - a, b - a));
        // Two segments cross when the ends of each lie on opposite sides of the other. Mere
        // touching makes a product 0 and does not count.
        const bool crosses = Cross(b - a, from - a) * Cross(b - a, to - a) < 0 &&
                             Cross(to - from, a - from) * Cross(to - from, b - from) < 0;
        // A ball that ended in a pocket may have come closer than its radius, but it must not have
        // crossed a face either.
        const bool isSunkIn = glm::distance(to, Lerp(a, b, along)) < ball.Radius - kTolerance;
        ASSERT_FALSE(crosses || (isSunkIn && ball.IsLive())) << "ball " << ball.ID << " at " << path[i].fTime;
      }
    }
  }

  // Must run right after the correcting step, while the cue ball's last keyframe is still its
  // first contact.
  void ExpectPromiseKept(const AimHitInfo& aim) {
    const BallListener& cue = this->Ball(0);
    if (!cue.IsLive()) return;  // It grazed a pocket on the way.
    ASSERT_FALSE(cue.m_arrMoveInfos.empty());
    const BallMoveInfo& hit = cue.m_arrMoveInfos.back();
    // The state carries the ball's ID: a hit on ball 3 is kStateHitBall + 3.
    EXPECT_EQ(hit.iState, aim.iAimHitType == kAimBall ? kStateHitBall + aim.iBallID : kStateHitCushion);
    EXPECT_LT(glm::distance(hit.ptPos, aim.ptAimHitCenter), 0.01f);
    if (aim.iAimHitType != kAimBall) return;
    EXPECT_THAT(this->game->firstHits, testing::ElementsAre(aim.iBallID));
    // The correction would hide a miss, so see that the ball had been moved by a real impact, or only just missed.
    const BallListener& target = this->Ball(aim.iBallID);
    const float gap = glm::distance(cue.Body.position, target.Body.position) - 2 * cue.Radius;
    EXPECT_TRUE(target.m_arrMoveInfos.front().ptPos != target.Body.position || gap < 0.001f) << gap;
    // Between unit vectors so short a distance equals the angle in radians, so about 0.006 degrees
    // are allowed.
    EXPECT_LT(glm::distance(Normalized(target.Body.velocity), aim.v3HitBallDir), 1e-4f);
  }

  void ExpectStoppedShort(const AimHitInfo& aim) {
    const Vec3 start = this->Ball(0).m_arrMoveInfos.front().ptPos;
    EXPECT_LT(FlatDistance(start, this->Ball(0).Body.position), FlatDistance(start, aim.ptAimHitCenter) + kTolerance);
  }

  // Copies of the points, so they stay valid when NewTable replaces the engine.
  std::vector<std::pair<Vec2, Vec2>> m_faces;
};

TYPED_TEST_SUITE(SweepTest, BothGames);

TYPED_TEST(SweepTest, EveryShotIsSoundAndFitsAFrameOfTheLink) {
  const char* wanted = std::getenv("BILLIARDS_SWEEP_SHOTS");
  const int shots = wanted ? std::atoi(wanted) : 300;
  // With 16 final poses and a block of 5000 bytes a stream counts 36 + 192 + 5000 = 5228 bytes.
  constexpr size_t kLongestHead = 36, kPoseSize = 12;
  float longest = 0;
  size_t largest = 0;
  for (int number = 0; number < shots && !this->HasFailure(); ++number) {
    SCOPED_TRACE(number);
    this->PlayChecked(this->SetUpShot(number));
    const ShotStream stream = this->table->EncodeShot();
    largest = std::max(largest, kLongestHead + kPoseSize * stream.finalPoses.size() + stream.compressedBlock.size());
    longest = std::max(longest, this->table->m_fMoveTime);
    this->TakeLogged(LogLevel::Info);
  }
  EXPECT_LT(largest, 24000u);
  fmt::print("{} shots: the longest took {:.2f} s, the largest stream has {} bytes\n", shots, longest, largest);
}

TYPED_TEST(SweepTest, SameSeedGivesTheSameBytes) {
  const auto play = [&](uint64_t seed) {
    this->NewTable(seed);
    Bytes all;
    for (int number = 0; number < 20; ++number) {
      this->Shoot(this->SetUpShot(number));
      Append(all, this->table->EncodeShot().compressedBlock);
    }
    return all;
  };
  const Bytes first = play(7);
  // Compared inside EXPECT_TRUE, so that a failure does not print all the bytes. The other seed
  // shows that the comparison can fail at all.
  EXPECT_TRUE(play(7) == first);
  EXPECT_FALSE(play(8) == first);
}

TYPED_TEST(SweepTest, EngineThatOnlyDecodesEndsWithTheSameTable) {
  struct Outcome {
    ShotStream stream;
    std::vector<std::optional<Vec3>> places;
  };
  std::vector<Outcome> outcomes;
  for (int number = 0; number < 25; ++number) {
    // Only the first shot racks. The others play on, so an error in one replay would be carried
    // into the next.
    this->Shoot(this->SetUpShot(number == 0 ? 0 : 1));
    Outcome& outcome = outcomes.emplace_back(this->table->EncodeShot());
    for (const auto& ball : this->table->Balls()) {
      outcome.places.push_back(ball->IsLive() ? std::optional(ball->Body.position) : std::nullopt);
    }
  }
  // Without a potted ball the branch for missing places below would go untested.
  ASSERT_THAT(outcomes.back().places, testing::Contains(std::nullopt));

  // This engine simulates none of the shots; it gets nothing but the streams.
  this->NewTable(2);
  for (const Outcome& outcome : outcomes) {
    this->table->ShowWaitPlayerShoot(false, false);
    this->table->LoadShot(outcome.stream);
    this->Replay();
    for (const auto& ball : this->table->Balls()) {
      const auto& expected = outcome.places[ball->ID];
      ASSERT_EQ(ball->IsLive(), expected.has_value());
      ASSERT_EQ(this->View(ball->ID).IsActive(), expected.has_value());
      if (!expected) continue;
      for (const Vec3 place : {ball->Body.position, this->View(ball->ID).Position()}) {
        const Vec3 error = glm::abs(place - *expected);
        // The limit is the same after the last shot as after the first, so errors must not add up.
        ASSERT_LE(std::max({error.x, error.y, error.z}), TypeParam::MIN_STEP_POS);
      }
    }
  }
}

}  // namespace
}  // namespace physics

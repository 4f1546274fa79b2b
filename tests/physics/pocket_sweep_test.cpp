// Sends a ball at each pocket from every side from which its centre can be seen past the jaws, at every pace that a
// stroke can bring it there, and across the jaws at speed.
#include "tests/physics/table_fixture.h"

namespace physics {
namespace {

template <class Physics>
class PocketSweepTest : public TableTest<Physics> {
 protected:
  using TableTest<Physics>::table;

  /// From the pocket's centre out onto the table, between its jaws, turned by `degrees`.
  static Vec2 IntoTable(const PocketDescription& pocket, float degrees) {
    const float angle = ((pocket.fBeginAngle + pocket.fEndAngle) / 2 + 180 + degrees) * kRadiansPerDegree;
    return {std::cos(angle), std::sin(angle)};
  }

  /// Whether a ball may be put there by hand.
  bool IsPlace(Vec2 place) const {
    Vec3 clamped = AtHeight(place, 0);
    return table->IsPosLegalOnBoard(clamped, false) && FlatDistance(clamped, AtHeight(place, 0)) < 1e-6f;
  }

  /// A straight line from `from` to the pocket's centre touches no cushion or jaw before the ball is over the hole.
  bool IsClean(Vec2 from, const PocketDescription& pocket) const {
    const Vec2 toward = pocket.center - from;
    const auto jaw = table->Dynamics().CastSphere(AtHeight(from, table->BallHeight()), table->BallRadius(),
                                                  AtHeight(toward, 0), glm::length(toward), LayerBit(LI_TABLE_BOARD));
    return !jaw || glm::distance(Flat(jaw->point), pocket.center) < pocket.holeRadius;
  }

  bool HitAJaw(int id, const PocketDescription& pocket) {
    return std::ranges::any_of(this->Events(id), [&](const BallMoveInfo& event) {
      return event.iState == kStateHitCushion && glm::distance(Flat(event.ptPos), pocket.center) < 0.17f;
    });
  }
};
TYPED_TEST_SUITE(PocketSweepTest, BothGames);

// Slow enough to stop at the lip, and as fast as a full-power stroke leaves; from near and from across the table, and
// rolling or sliding.
TYPED_TEST(PocketSweepTest, EveryBallSentAtAPocketsCentreDrops) {
  const std::vector<float> speeds{0.3f, 0.45f, 0.7f, 1, 1.5f, 2, 3, 4.5f, 6, 8};
  for (int id = 0; id < 6; ++id) {
    const PocketDescription& pocket = this->table->Table().pockets[id];
    int potted = 0;
    for (float degrees = -60; degrees <= 60; degrees += 2.5f) {
      for (const float distance : {0.25f, 0.9f}) {
        const Vec2 from = pocket.center + this->IntoTable(pocket, degrees) * distance;
        if (!this->IsPlace(from) || !this->IsClean(from, pocket)) continue;
        for (const float speed : speeds) {
          for (const float follow : {0.f, 0.4f}) {
            SCOPED_TRACE(
                fmt::format("pocket {} at {}° from {} m, {} m/s, follow {}", id, degrees, distance, speed, follow));
            this->Lay({{0, from}});
            this->Shoot({-this->IntoTable(pocket, degrees), PowerFor(speed), follow, kTop});
            const BallListener& ball = this->Ball(0);
            // Too slow to get there, and touching nothing on the way.
            if (ball.IsLive() && this->Events(0).empty()) continue;
            ASSERT_EQ(ball.HitPocketId, id);
            ++potted;
          }
        }
      }
    }
    EXPECT_GT(potted, 150) << id;
  }
}

TYPED_TEST(PocketSweepTest, ABallThatClipsAJawAtSpeedMayRattleOut) {
  for (int id = 0; id < 6; ++id) {
    const PocketDescription& pocket = this->table->Table().pockets[id];
    const Vec2 out = this->IntoTable(pocket, 0), across(-out.y, out.x);
    int potted = 0, rattled = 0;
    for (float miss = -0.1f; miss <= 0.1f; miss += 0.004f) {
      for (const float speed : {3.f, 6.f}) {
        const Vec2 from = pocket.center + out * 0.4f + across * miss;
        if (!this->IsPlace(from)) continue;
        this->Lay({{0, from}});
        this->Shoot({-out, PowerFor(speed)});
        potted += this->Ball(0).HitPocketId == id;
        rattled += this->Ball(0).IsLive() && this->HitAJaw(0, pocket);
      }
    }
    EXPECT_GT(potted, 10) << id;
    EXPECT_GT(rattled, 2) << id;
  }
}

}  // namespace
}  // namespace physics

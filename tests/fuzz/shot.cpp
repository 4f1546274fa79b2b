// A shot from the other player, as the match reads it: the head, every ball's final pose, the gzip block of keyframes;
// then loaded into the shot engine of either game and replayed to the end.
#include "engine/core/codec/gzip.h"
#include "games/match/flow/records.h"
#include "physics/eight_ball_physics.h"
#include "physics/snooker_physics.h"
#include "tests/fuzz/engine_fixture.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

namespace {

/// Takes what the shot engine tells the game, and forgets it.
struct Game : physics::IShotGame {
  void CallBack_PhysicOneShootFirstHit(int) override {}
  void CallBack_PhysicAllBallStop(int, int64_t, int64_t) override {}
  int GetNowPlayerFirstAimBall() override { return 1; }
  void PostShotMessage(const std::string&, std::optional<int>) override {}
};

struct Tables {
  fuzz::EngineFixture engine;
  std::shared_ptr<Game> game = std::make_shared<Game>();
  Ref<physics::PhysicsManager> eightBall = Make<physics::EightBallPhysics>();
  Ref<physics::PhysicsManager> snooker = Make<physics::SnookerPhysics>();

  template <class Physics>
  Ref<physics::PhysicsManager> Make() {
    Service<physics::ShotServices>().PlaySegmentationSound = [](const std::string&, float) {};
    Ref<Physics> table = SceneObject::Create("Physics")->Add<Physics>();
    table->SetGame(table, *game);
    table->InitMediator();
    for (const auto& ball : table->Balls()) ball->SetTargetBall(SceneObject::Create("view", &table->GetObject()));
    table->OneGameRestart();
    return table;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tables tables;
  fuzz::Quiet();
  if (size == 0) return 0;
  // The first byte chooses the game, and whether the block is given plain, to be compressed here.
  physics::PhysicsManager& table = data[0] & 1 ? *tables.snooker : *tables.eightBall;
  const bool plainBlock = data[0] & 2;
  const ByteView message = fuzz::View(data + 1, size - 1);

  table.OneGameRestart();
  fuzz::Refused([&] {
    const auto head = net::XConvert::ToObject<games::match::HitResultInfoDef>(message);
    physics::ShotStream stream = games::match::ReadShotStream(message, head, static_cast<int>(table.Balls().size()));
    if (plainBlock) stream.compressedBlock = Gzip(stream.compressedBlock);
    table.LoadShot(stream);
    table.ShootOnWhiteBall(0.5f);
    // The longest time that a keyframe can have is under 33 seconds.
    for (int frame = 0; frame < 40 / Clock::kLongestFrame && table.IsReplaying(); ++frame) {
      tables.engine.RunFrame(Clock::kLongestFrame);
    }
    FUZZ_CHECK(!table.IsReplaying());
    for (const auto& ball : table.Balls()) {
      const Vec3 place = ball->m_goTargetBall->Position();
      FUZZ_CHECK(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z));
    }
  });
  return 0;
}

// A full-power break on each table, and the sending and receiving of one.
#include <benchmark/benchmark.h>

#include "physics/eight_ball_physics.h"
#include "physics/snooker_physics.h"

namespace physics {
namespace {

template <class Physics>
Ref<PhysicsManager> NewTable() {
  // The same seed before each table is made lets every benchmark start from the same random
  // sequence.
  Random::Seed(1);
  const Ref<PhysicsManager> table = SceneObject::Create("Physics")->Add<Physics>();
  table->InitMediator();
  return table;
}

// Plays one whole shot. The cue ball is placed before the direction is taken, since the aim runs
// from where it then lies to the centre of the target ball. The shot has come to rest on return,
// which those who encode it afterwards rely on.
void Break(PhysicsManager& table, Vec3 from, int targetBall) {
  table.OneGameRestart();
  table.ShowWaitPlayerShoot(true, false);
  table.TryToPutWhiteBallTo(from, from);
  BallListener& cue = table.Ball(0);
  const Vec3 direction = Normalized(table.Ball(targetBall).Body.position - cue.Body.position);
  table.SetAimHitInfo(table.CastAim(cue.Body.position, direction).info);
  table.SetImpulse(CueImpulse(table, cue.Body.position, direction, 0, 0, 1));
  table.StartShot(cue);
  while (table.InMove) table.SimulateFrame(0);
}

void BreakEightBallRack(PhysicsManager& table) { Break(table, {-0.519f, 0, 0.02f}, 1); }
/// From the side of the D, past the pink and into the reds.
void BreakSnookerRack(PhysicsManager& table) { Break(table, {-1.1f, 0, -0.45f}, 2); }

// One table serves all rounds, because each break begins by restarting the game. The random
// sequence is not seeded again between rounds.
template <class Physics>
void TimeBreak(benchmark::State& state, void (*breakRack)(PhysicsManager&)) {
  // Declared before the table, so that it is destroyed after it.
  const Engine engine;
  const auto table = NewTable<Physics>();
  for (auto _ : state) breakRack(*table);
  // Both counters describe the last break alone, not an average.
  state.counters["shot_seconds"] = table->m_fMoveTime;
  state.counters["stream_bytes"] = table->EncodeShot().compressedBlock.size();
}

void BreakEightBall(benchmark::State& state) { TimeBreak<EightBallPhysics>(state, BreakEightBallRack); }
void BreakSnooker(benchmark::State& state) { TimeBreak<SnookerPhysics>(state, BreakSnookerRack); }

void ShotStreamEncode(benchmark::State& state) {
  const Engine engine;
  const auto table = NewTable<EightBallPhysics>();
  // Played once outside the timing; the loop encodes this same finished shot again and again.
  BreakEightBallRack(*table);
  for (auto _ : state) benchmark::DoNotOptimize(table->EncodeShot());
}

void ShotStreamDecode(benchmark::State& state) {
  const Engine engine;
  const auto table = NewTable<EightBallPhysics>();
  BreakEightBallRack(*table);
  // Encoded once beforehand, so that only loading is timed, back into the table that made the
  // stream.
  const ShotStream stream = table->EncodeShot();
  for (auto _ : state) table->LoadShot(stream);
}

BENCHMARK(BreakEightBall)->Unit(benchmark::kMillisecond);
BENCHMARK(BreakSnooker)->Unit(benchmark::kMillisecond);
BENCHMARK(ShotStreamEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(ShotStreamDecode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace physics

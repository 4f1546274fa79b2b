// What a frame of a real match costs while the break is played out, with everything but the server's messages in it.
#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "games/eightball/records.h"
#include "games/match/table/quality_manager.h"
#include "tests/match_fixture/match_test.h"

namespace {

using namespace engine;
using namespace games::match;

/// The break, at full power, over and over.
class Breaks : public support::MatchTest {
 public:
  Breaks() {
    StartGame(kEightBall);
    Flow().ShotEnded.Add(Owner::Nobody(), [this] { m_rolling = false; });
  }

  void Frame(benchmark::State& state) {
    if (!m_rolling) {
      state.PauseTiming();
      Break();
      state.ResumeTiming();
    }
    RunFrame();
  }

 private:
  void TestBody() override {}

  void Break() {
    Flow().CallBack_GameStart();
    games::eightball::EB_HitServerDef turn;
    turn.cTableNumExtra = 1;
    turn.cWhiteBallState = WhiteBallState::kBreak;
    Say(MatchMessage::kHitServer, turn);
    RunFor(4);
    net::InsideMsgUtil::SendInsideMsg(games::match::GameDefine::DRAG_TO_SHOOT, 1.f);
    m_rolling = true;
  }

  bool m_rolling = false;
};

void MatchFrame(benchmark::State& state) {
  Breaks match;
  for (auto _ : state) match.Frame(state);
}
BENCHMARK(MatchFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The same, drawn. Its CPU time is that of every thread, the software rasteriser's included.
void MatchFrameDrawn(benchmark::State& state) {
  Breaks match;
  Graphics::Open();
  Graphics::Draw();
  int mostCalls = 0;
  for (auto _ : state) {
    match.Frame(state);
    Graphics::Draw();
    mostCalls = std::max(mostCalls, Graphics::DrawCalls());
  }
  state.counters["draw calls"] = mostCalls;
}
BENCHMARK(MatchFrameDrawn)->Iterations(400)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The same at each render quality tier, from QL_LOW (1) to QL_VERY_HIGH (4), as the match's quality manager sets it.
void MatchFrameAtTier(benchmark::State& state) {
  Breaks match;
  Graphics::Open();
  const Ref<QualityManager> quality = QualityManager::Instance();
  quality->ChangeQuality(static_cast<int>(state.range(0)) - static_cast<int>(quality->CurQualityLevel()));
  if (static_cast<int>(quality->CurQualityLevel()) != state.range(0)) state.SkipWithError("the tier was not taken");
  Graphics::Draw();
  for (auto _ : state) {
    match.Frame(state);
    Graphics::Draw();
  }
  state.counters["render scale"] = Graphics::Settings().renderScale;
  state.counters["samples"] = Graphics::Settings().samples;
}
BENCHMARK(MatchFrameAtTier)
    ->DenseRange(1, 4)
    ->Iterations(200)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

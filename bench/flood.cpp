// A server that throws props at the player over a real socket, as fast as the client takes them, for two minutes:
// what the client takes each second, what memory it holds, and how long the server's echo waits for its answer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "games/match/chat/prop_layer.h"
#include "tests/match_fixture/match_test.h"

namespace {

using namespace engine;
using namespace framework;
using namespace games::match;
using net::XConvert;
using namespace std::chrono;

/// Megabytes.
double Resident() {
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, pages = 0;
  statm >> total >> pages;
  return static_cast<double>(pages * static_cast<size_t>(sysconf(_SC_PAGESIZE))) / (1 << 20);
}

class Flood : public support::MatchTest {
 public:
  Flood() { StartGame(kEightBall); }

  void Run(benchmark::State& state, seconds length) {
    const Bytes prop = XConvert::ToByte(
        FaceChatMsgDef{.SenderPos = 1, .ChatType = GameChatType::PlayerDetailEmoji, .ChatIndex = 3, .ReceiverPos = 0});
    const double before = Resident();
    double peak = before, longestEcho = 0;
    int frames = 0, mostInFlight = 0;
    const auto start = steady_clock::now();
    const int64_t sent = Stream(AG_FactoryMessage::GAME_FACE_CHAT_MSG, prop, [&] {
      peak = std::max(peak, Resident());
      mostInFlight = std::max(mostInFlight, Flow().m_faceAniLayer->InFlight());
      if (++frames % 60 == 0) {
        const auto asked = steady_clock::now();
        CountSent(AG_FactoryMessage::NETWORK_TEST_MSG);
        longestEcho = std::max(longestEcho, duration<double>(steady_clock::now() - asked).count());
      }
      return steady_clock::now() - start < length;
    });
    const double seconds = duration<double>(steady_clock::now() - start).count();
    state.counters["props a second"] = static_cast<double>(sent) / seconds;
    state.counters["MB before"] = before;
    state.counters["MB at most"] = peak;
    state.counters["MB after"] = Resident();
    state.counters["longest echo s"] = longestEcho;
    state.counters["most in flight"] = mostInFlight;
    state.counters["still linked"] = IsLinked();
  }

 private:
  void TestBody() override {}
};

void PropFlood(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Error);
  Flood flood;
  for (auto _ : state) flood.Run(state, seconds(state.range(0)));
}
BENCHMARK(PropFlood)->Arg(120)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

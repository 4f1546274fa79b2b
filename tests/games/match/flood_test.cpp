// A server that throws props at the player over a real socket, as fast as the client takes them.
#include <unistd.h>

#include <fstream>

#include "games/eightball/records.h"
#include "games/match/chat/prop_layer.h"
#include "games/match/flow/views.h"
#include "tests/match_fixture/match_test.h"

namespace games::match {
namespace {

using Message = AG_FactoryMessage;
using namespace std::chrono;

/// Bytes.
size_t Resident() {
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, pages = 0;
  statm >> total >> pages;
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Under the address checker a freed block waits in its quarantine, 256 MB by default, before it is used again, so the
// resident memory grows by up to that much with nothing kept.
#if __has_feature(address_sanitizer)
constexpr size_t kQuarantine = size_t{256} << 20;
#else
constexpr size_t kQuarantine = 0;
#endif

class PropFlood : public support::MatchTest {};

TEST_F(PropFlood, KeepsFewPropsInFlightTheLinkAnsweringAndTheGameGoingOn) {
  constexpr auto kFlood = seconds(4);
  constexpr size_t kMoreMemory = size_t{50} << 20;
  StartGame(kEightBall);
  const Bytes prop = XConvert::ToByte(
      FaceChatMsgDef{.SenderPos = 1, .ChatType = GameChatType::PlayerDetailEmoji, .ChatIndex = 3, .ReceiverPos = 0});
  const size_t before = Resident();
  size_t peak = before;
  int mostInFlight = 0;
  const int echoesBefore = CountSent(Message::NETWORK_TEST_MSG);
  int answers = echoesBefore;
  const auto start = steady_clock::now(), end = start + kFlood;
  // By the machine's clock, not by frames: a slow machine may run few frames while the flood lasts.
  auto nextEcho = start + seconds(1);
  const double engineStart = Clock::Real();
  const int64_t sent = Stream(Message::GAME_FACE_CHAT_MSG, prop, [&] {
    peak = std::max(peak, Resident());
    mostInFlight = std::max(mostInFlight, Flow().m_faceAniLayer->InFlight());
    // Each waits for the client to answer an echo that the server sends behind the props.
    if (steady_clock::now() >= nextEcho) {
      answers = CountSent(Message::NETWORK_TEST_MSG);
      nextEcho = steady_clock::now() + seconds(1);
    }
    return steady_clock::now() < end;
  });
  EXPECT_GT(sent, 2000);
  Log::Info("{} props in {} s; resident memory {} MB at most, {} MB before", sent, kFlood.count(), peak >> 20,
            before >> 20);
  EXPECT_GT(answers, echoesBefore);
  EXPECT_EQ(mostInFlight, PropLayer::kMostInFlight);
  EXPECT_LT(peak - before, kMoreMemory + kQuarantine);
  // One line a second of the engine's clock about the dropped props, the first frame's too.
  const auto warnings = TakeLogged(LogLevel::Warning);
  const auto drops = std::ranges::count_if(
      warnings, [](const std::string& line) { return line.find("dropped") != std::string::npos; });
  EXPECT_GE(drops, 1);
  EXPECT_LE(drops, static_cast<long>(Clock::Real() - engineStart) + 1);

  Say(MatchMessage::kHitServer, eightball::EB_HitServerDef{{.cTableNumExtra = 1}});
  RunFor(3);
  EXPECT_FALSE(Shoot({1, 0}, 0.3f).empty());
  EXPECT_TRUE(IsLinked());
}

}  // namespace
}  // namespace games::match

// A server that floods the player over a real socket with valid messages, as fast as the client takes them.
#include <unistd.h>

#include <fstream>
#include <thread>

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

class ChatFlood : public support::MatchTest {
 protected:
  /// Takes a while over each phrase, as a client that shows them more slowly than they come.
  struct Pacer : Component {
    void OnEnable() override {
      for (const auto end = steady_clock::now() + microseconds(20); steady_clock::now() < end;)
        std::this_thread::yield();
    }
  };
};

// Phrases are exempt from the lock, as the link test is. A stream of them that comes faster than the client shows them
// still leaves each tick room for the ordinary messages, so a turn that comes during it opens at once.
TEST_F(ChatFlood, StillLetsATurnThatComesDuringItOpen) {
  constexpr double kWithin = 3;
  StartGame(kEightBall);
  const int echoesBefore = CountSent(Message::NETWORK_TEST_MSG);
  const Ref<Pacer> pacer = Flow().m_chatAniLayer->At("Other_QuickWord")->Add<Pacer>();
  const Bytes chat = XConvert::ToByte(FaceChatMsgDef{.SenderPos = 1, .ChatType = GameChatType::Quick, .ChatIndex = 1});
  std::optional<double> sentAt, openedAt;
  bool echoed = false;
  const ListenerId listener =
      Flow().TurnStarted.Add(Owner::Nobody(), [&](const HitServerDef&) { openedAt = Clock::Now(); });
  const double start = Clock::Now();
  Stream(Message::GAME_FACE_CHAT_MSG, chat, [&] {
    // Once the client is well behind the stream.
    if (!sentAt && Clock::Now() - start >= 1) {
      SendBytes(MatchMessage::kHitServer, XConvert::ToByte(eightball::EB_HitServerDef{{.cTableNumExtra = 1}}));
      sentAt = Clock::Now();
    }
    if (!openedAt && (!sentAt || Clock::Now() - *sentAt < kWithin)) return true;
    // The link test, which is exempt too, is still answered while they come.
    echoed = CountSent(Message::NETWORK_TEST_MSG) > echoesBefore;
    return false;
  });
  pacer->DestroyNow();
  Flow().TurnStarted.Remove(listener);
  ASSERT_TRUE(openedAt) << "no turn within " << kWithin << " s of the flood";
  EXPECT_EQ(TakeSent<eightball::EB_HitTimeBeginDef>(eightball::EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG)
                .cNowPlayerTableNumExtra,
            1);
  EXPECT_TRUE(echoed);
  EXPECT_FALSE(Shoot({1, 0}, 0.3f).empty());
  EXPECT_TRUE(IsLinked());
}

}  // namespace
}  // namespace games::match

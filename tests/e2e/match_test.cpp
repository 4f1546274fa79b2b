// Whole matches between two real processes, with the automatic player in both seats.

#include <gmock/gmock.h>
#include <signal.h>

#include "engine/core/text/strings.h"
#include "engine/core/types/convert.h"
#include "engine/core/types/json.h"
#include "engine/io/folders.h"
#include "standins/server/game/rooms.h"
#include "standins/server/start_records.h"
#include "tests/processes/stand_ins.h"

namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr int kShotRequest = 40980, kShotMessage = 40981, kAuthenticate = 65440;
/// What a player logs as it gives up a link and shows the tip that it is reconnecting.
constexpr std::string_view kLinkGivenUp = "Show: The connection is unstable. Reconnecting";
constexpr std::string_view kLinked = "strMsgType=socketLinkSuccess";
/// What the shooter logs once it has simulated a shot and uploaded it.
constexpr std::string_view kSimulated = "shot info -> time";
/// Each player reports the start of each turn's clock (40983) as the turn opens.
constexpr std::string_view kTurnOpened = "SendMsg() msgType=0xA017,";
/// What a player logs as it writes the record of a room's game.
constexpr std::string_view kRoomGameRecorded = "generate the rawJson: [";
constexpr auto kLongestMatch = 500s;  // Far more than it takes, for a busy machine under the sanitizers.

struct Game {
  const char* name;
  double positionUnit;
};
constexpr Game kEightBall{"eightball", 0.00005}, kSnooker{"snooker", 1. / 15000};

/// The table at the first turn after each shot, as one client saw it.
using Turns = std::map<int, Value>;

size_t Occurrences(std::string_view text, std::string_view part) { return Split(text, part).size() - 1; }

/// The shots that a player simulated and uploaded, and after which it gave its link up before its next turn opened:
/// the server may have dropped each of them unread with that link.
size_t ShotsLostWithALink(std::string_view log) {
  size_t lost = 0;
  bool uploaded = false;
  for (const std::string& line : SplitLines(log)) {
    if (Contains(line, kSimulated)) {
      uploaded = true;
    } else if (Contains(line, kTurnOpened)) {
      uploaded = false;
    } else if (uploaded && Contains(line, kLinkGivenUp)) {
      ++lost;
      uploaded = false;
    }
  }
  return lost;
}

/// Whether the player gave up a link before its first turn opened, so that the game may have started while it was away.
bool GaveUpALinkBeforeItsFirstTurn(std::string_view log) { return log.find(kLinkGivenUp) < log.find(kTurnOpened); }

class Match : public testing::Test {
 protected:
  struct Player {
    TempFolder data;
    std::optional<Process> process;
    Turns turns;
  };

  Match() {
    Log::SetPrintLevel(LogLevel::Info);  // The servers' own lines, such as the referee's after each shot.
    m_servers.WriteDeployment(m_folder.Path());
    WriteStartRecords(m_servers, m_folder.Path());
  }

  void Start(const Game& game) {
    m_game = game;
    if (std::string_view(m_game.name) == kSnooker.name) HearTheReferee();
    for (int player : {0, 1}) Launch(player);
  }

  /// Keeps the scores that the referee gave after each shot, and after each time-out that followed it in the same
  /// number of shots.
  void HearTheReferee() {
    m_servers.loop.Call([this] {
      m_servers.Shared<standins::Rooms>().onSnookerScores = [this](const standins::Table&, int shots,
                                                                   const std::array<int, 2>& scores) {
        const std::scoped_lock lock(m_refereeMutex);
        std::vector<std::string>& given = m_refereeScores[shots];
        given.push_back(ToJson(ValueList{scores[0], scores[1]}));
        // A second judgement at the same number of shots is a time-out's.
        if (given.size() > 1 && std::exchange(m_holdAfterTimeOut, false)) ::kill(m_players[1].process->Id(), SIGSTOP);
      };
    });
  }

  /// With 0 matches it plays on for as long as it can.
  void Launch(int player, int matches = 1) {
    m_players[player].process.emplace(
        "billiards",
        std::vector<std::string>{"--start-record", m_folder / fmt::format("{}_{}.json", m_game.name, player + 1),
                                 "--data-dir", m_players[player].data.Path(), "--headless", "--auto-play", "--matches",
                                 std::to_string(matches), "--speed", "20"});
  }

  [[nodiscard]] bool ShotsPlayed(int count) {
    return Eventually([&] { return m_servers.game.Received(kShotMessage) >= count; }, kLongestMatch);
  }

  void ReadTurns(Player& player) {
    for (const std::string& line : Split(ReadTextFile(player.data / "turns.jsonl"), "\n", EmptyPieces::Drop)) {
      const Value turn = ParseJson(line);
      const int shots = FromValue<int>(turn["shots"]);
      if (shots == 0) player.turns.clear();  // Racked again.
      // The last turn at a number of shots follows the last time-out in it, which one who came back in the middle of
      // those turns has seen as well.
      player.turns.insert_or_assign(shots, turn);
    }
  }

  /// Waits for the end, and compares what the two saw. Gives how many turns both of them saw.
  int ExpectAgreement() {
    size_t simulated = 0, lostWithALink = 0;
    m_linksGivenUp = 0;
    for (Player& player : m_players) {
      EXPECT_EQ(player.process->Wait(kLongestMatch), 0);
      EXPECT_THAT(player.process->Output(), testing::AllOf(HasSubstr(" wins after "), HasSubstr("\"iBackScene\":0")));
      const std::string log = player.process->Log();
      simulated += Occurrences(log, kSimulated);
      lostWithALink += ShotsLostWithALink(log);
      m_linksGivenUp += Occurrences(log, kLinkGivenUp);
      ReadTurns(player);
    }
    // Only the shooter simulates; the watcher replays what it uploaded. A shot still unread when the server takes the
    // shooter's next link in place of the one given up is never judged, and is played again from the snapshot: only a
    // shot whose shooter gave its link up before the next turn opened may be one that the server never had.
    if (m_undisturbed) {
      const auto received = static_cast<size_t>(m_servers.game.Received(kShotMessage));
      EXPECT_GE(simulated, received);
      EXPECT_LE(simulated, received + lostWithALink);
    }
    int compared = 0;
    for (const auto& [shots, one] : m_players[0].turns) {
      if (!m_players[1].turns.contains(shots)) continue;
      SCOPED_TRACE(fmt::format("after shot {}", shots));
      ExpectSameTable(one, m_players[1].turns[shots]);
      ExpectRefereesScores(shots, one);
      ++compared;
    }
    return compared;
  }

  /// Each judgement is followed by a turn, so the last turn at a number of shots shows the last scores given at it,
  /// but for a time-out that ends the match, after which no turn comes. Before the first shot only a time-out can
  /// have scored.
  void ExpectRefereesScores(int shots, const Value& turn) {
    if (std::string_view(m_game.name) != kSnooker.name || shots == 0) return;
    const std::scoped_lock lock(m_refereeMutex);
    const auto given = m_refereeScores.find(shots);
    ASSERT_NE(given, m_refereeScores.end());
    const std::vector<std::string>& scores = given->second;
    const bool mayHaveEnded = given == std::prev(m_refereeScores.end()) && scores.size() > 1;
    if (mayHaveEnded && ToJson(turn["scores"]) == scores.end()[-2]) return;
    EXPECT_EQ(ToJson(turn["scores"]), scores.back());
  }

  void ExpectSameTable(const Value& one, const Value& other) const {
    EXPECT_EQ(ToJson(one["scores"]), ToJson(other["scores"]));
    EXPECT_EQ(one["smalls"], other["smalls"]);
    const ValueList &balls = read::List(one["balls"]), &others = read::List(other["balls"]);
    if (m_game.name == kEightBall.name) {
      // Every potted object ball lies on the return track, on both tables, even after a reconnect.
      for (const Value& turn : {one, other}) {
        std::vector<int> down;
        for (size_t id = 1; id < balls.size(); ++id) {
          if (read::List(turn["balls"])[id].IsNil()) down.push_back(static_cast<int>(id));
        }
        EXPECT_EQ(FromValue<std::vector<int>>(turn["track"]), down);
      }
    }
    // Whoever comes back in mid-turn may find the cue ball already moved by hand.
    for (size_t id = m_undisturbed && m_linksGivenUp == 0 ? 0 : 1; id < balls.size(); ++id) {
      ASSERT_EQ(balls[id].IsNil(), others[id].IsNil()) << "ball " << id;
      if (balls[id].IsNil()) continue;
      const Vec2 apart = glm::abs(FromValue<Vec2>(balls[id]) - FromValue<Vec2>(others[id]));
      EXPECT_LE(std::max(apart.x, apart.y), m_game.positionUnit + 2e-7) << "ball " << id;
    }
  }

  // Before the servers, which may still be heard from while they close.
  std::mutex m_refereeMutex;
  std::map<int, std::vector<std::string>> m_refereeScores;  ///< By the number of shots, as JSON, in the order given.
  bool m_holdAfterTimeOut = false;  ///< Stops the second player at the next time-out, until it is let go on.
  TempFolder m_folder;
  standins::Servers m_servers{{.contentFolder = Folders::Packaged()}};
  std::array<Player, 2> m_players;
  Game m_game{};
  bool m_undisturbed = true;  ///< The test cuts, stalls and kills nothing itself.
  size_t m_linksGivenUp = 0;  ///< By both players, as their logs say.
};

TEST_F(Match, EightBallIsPlayedToItsEndWithBothTablesAlike) {
  Start(kEightBall);
  EXPECT_GE(ExpectAgreement(), 2);
}

TEST_F(Match, SnookerIsPlayedToItsEndWithBothTablesAndScoresAlike) {
  Start(kSnooker);
  EXPECT_GE(ExpectAgreement(), 16);
}

TEST_F(Match, BothPlayersComeBackAfterTheLinksAreCutAndAfterTheyStall) {
  m_undisturbed = false;
  Start(kEightBall);
  ASSERT_TRUE(ShotsPlayed(1));
  m_servers.loop.Call([&] {
    for (const auto& link : m_servers.game.Links()) link->Close();
  });
  ASSERT_TRUE(Eventually([&] { return m_servers.game.Received(kAuthenticate) >= 4; }));

  m_servers.game.SetFaults({.stall = true});
  ASSERT_TRUE(m_players[0].process->Logs("testNetDealyTooLong"));
  m_servers.game.SetFaults({});
  EXPECT_GE(ExpectAgreement(), 2);
}

// A server that falls behind, as on a busy machine, answers no link test: both players give their links up and link
// again while what they sent on the old ones is still unread, the shooter's break among it. The new link of a player
// takes the old one's place, and the break, if the server had not yet read it whole, is dropped with the rest.
TEST_F(Match, ABreakLeftUnreadOnALinkGivenUpIsPlayedAgainWithBothTablesAlike) {
  Start(kEightBall);
  ASSERT_TRUE(Eventually([&] { return m_servers.game.Received(kShotRequest) >= 1; }, kLongestMatch));
  const bool linkedAgain = m_servers.loop.Call([&] {
    return Eventually([&] {
      return std::ranges::all_of(m_players,
                                 [](Player& player) { return Occurrences(player.process->Log(), kLinked) >= 2; });
    });
  });
  ASSERT_TRUE(linkedAgain);
  EXPECT_GE(ExpectAgreement(), 2);
  EXPECT_GE(m_linksGivenUp, 2u);
}

TEST_F(Match, ASnookerPlayerKilledJustAfterAColourComesBackToTheSameTable) {
  m_undisturbed = false;
  Start(kSnooker);
  ASSERT_TRUE(
      Eventually([&] { return testing::Value(m_players[0].process->Output(), testing::ContainsRegex("pots 1[1-6]")); },
                 kLongestMatch));
  // Its frame shows it offline on the other table until it is back. On a busy machine its link may have failed and
  // come back before, so only what is told after the kill counts.
  constexpr std::string_view kDroppedOut = ", user 100001) has dropped out", kBack = ", user 100001) is back";
  const auto toldOfIt = [&](std::string_view what) { return Occurrences(m_players[1].process->Log(), what); };
  const size_t droppedOut = toldOfIt(kDroppedOut), back = toldOfIt(kBack);
  m_players[0].process->Kill();
  EXPECT_TRUE(Eventually([&] { return toldOfIt(kDroppedOut) > droppedOut; }, 60s));
  Launch(0);
  EXPECT_GE(ExpectAgreement(), 1);
  EXPECT_GT(toldOfIt(kBack), back);
  // Its first turn after coming back is in the middle of the frame, not the start of another.
  ASSERT_FALSE(m_players[0].turns.empty());
  EXPECT_GT(m_players[0].turns.begin()->first, 0);
}

// The other's clock times out the absent player's turn, and the frame goes no further until it is back, which finds
// the scores of the time-out rather than those of the turn's start.
TEST_F(Match, ASnookerPlayerKilledComesBackAfterATimeOutToTheSameTable) {
  m_undisturbed = false;
  Start(kSnooker);
  ASSERT_TRUE(ShotsPlayed(2));
  m_players[0].process->Kill();
  {
    const std::scoped_lock lock(m_refereeMutex);
    m_holdAfterTimeOut = true;
  }
  ASSERT_TRUE(Eventually(
      [&] {
        const std::scoped_lock lock(m_refereeMutex);
        return !m_holdAfterTimeOut;
      },
      kLongestMatch));
  const Path turns = m_players[0].data / "turns.jsonl";
  std::filesystem::remove(turns);
  Launch(0);
  const bool back = Eventually([&] { return std::filesystem::exists(turns) && !ReadTextFile(turns).empty(); });
  m_players[1].process->Signal(SIGCONT);
  ASSERT_TRUE(back);
  EXPECT_GE(ExpectAgreement(), 1);
}

TEST_F(Match, TwoMeetInAPrivateRoomByItsCodeAndItsOwnerDisbandsIt) {
  m_game = {"private", kEightBall.positionUnit};
  Launch(0);
  ASSERT_TRUE(m_players[0].process->Logs("create fd room success, roomCode: [360801], gameNum: [1]"));
  Launch(1, 0);
  ExpectAgreement();
  for (int userId = 100'001; Player & player : m_players) {
    const std::string log = player.process->Log();
    EXPECT_THAT(player.process->Output(), HasSubstr("The room has closed"));
    EXPECT_THAT(log, testing::AllOf(HasSubstr("TotalGameHands: 1,"), HasSubstr("Money: 500, PlayCount: 1"),
                                    HasSubstr("Money: -500, PlayCount: 1")));
    // The room's game is recorded as its start ends on the table; one who came back to it after the start has none.
    const auto record = player.data / fmt::format("fd_record_{}/1.dat", userId++);
    if (Contains(log, kRoomGameRecorded) || !GaveUpALinkBeforeItsFirstTurn(log))
      EXPECT_THAT(ReadTextFile(record), HasSubstr(R"({"game_id":2009,"fd_game_num":1,"room_code":360801,)"));
  }
}

}  // namespace

// soak: match after match of both games between automatic players on one real server, while the server cuts, stalls,
// splits and garbles the links and one player of each pair is killed and started again. It fails unless every match
// ends with a result that both sides report, the two tables and the referee agree after every shot, and neither the
// server nor the player that is never killed grows in memory or open files from match to match.

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/core/types/convert.h"
#include "engine/core/types/json.h"
#include "tests/processes/stand_ins.h"
#include "tests/soak/numbering.h"

namespace {

using namespace engine;
using namespace support;
using namespace soak;
using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;
using Seconds = std::chrono::duration<double>;

Time Now() { return std::chrono::steady_clock::now(); }

struct Options {
  int matches = 50;
  int kills = -1;  ///< For each game; a quarter of the matches by default.
  int cuts = -1;   ///< In all; one for each match by default.
  double speed = 20;
  unsigned seed = std::random_device{}();
  std::string keep;  ///< A folder for the logs.
};

/// Without a new shot or result for so long, a match is taken to have stuck.
constexpr auto kStuck = 60s;
/// A match that goes on so long without a result is taken to loop, whatever its shots.
constexpr auto kLongestMatch = 300s;
/// A player may show a result so long after the server has sent it, once the last shot has been replayed.
constexpr auto kShowingResult = 5s;
/// A player still at the table so long after the last match is stopped.
constexpr auto kLeaving = 15s;
/// Balls may lie apart on the two tables by so much, as their poses travel in fixed point.
constexpr double kEightBallUnit = 0.00005, kSnookerUnit = 1. / 15000, kRounding = 2e-7;

std::mt19937 g_random;

double Between(double low, double high) { return std::uniform_real_distribution(low, high)(g_random); }
int Between(int low, int high) { return std::uniform_int_distribution(low, high)(g_random); }

/// The complete lines that a growing file has gained since the last call.
class NewLines {
 public:
  std::vector<std::string> Of(const std::string& text) {
    const size_t end = text.rfind('\n');
    if (end == std::string::npos || end < m_done) return {};
    auto lines = Split(std::string_view(text).substr(m_done, end - m_done), "\n");
    m_done = end + 1;
    return lines;
  }

 private:
  size_t m_done = 0;
};

struct Usage {
  int rssKb = 0;
  int files = 0;
};

Usage UsageOf(pid_t id) {
  Usage usage;
  const Path folder = fmt::format("/proc/{}", id);
  std::ifstream status(folder / "status");  // Its size is given as 0, so it is read as a stream.
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:"))
      usage.rssKb = ParseInt(Trim(line.substr(6, line.size() - 6 - 3), " \t")).value_or(0);
  }
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder / "fd", error);
       entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    ++usage.files;
  }
  return usage;
}

/// One run of a player's program.
struct Life {
  TempFolder data;
  std::unique_ptr<Process> process;
  NewLines output, turns;
  bool killed = false;
  std::optional<NumberedTurn> lastTurn;
};

/// A player may miss a result or a whole match when its link fails, so what it reports is numbered by the referee's
/// matches as it comes: a turn after a shot belongs to the match under way, and a result to the match that has just
/// ended, which the server logs before it tells the players. A turn that comes after the end of its match still
/// belongs to it, as `MatchOfTurn` tells.
struct Seat {
  std::string nickname;
  Path startRecord;
  std::vector<std::unique_ptr<Life>> lives;
  std::vector<std::string> newResults;                  ///< Not yet numbered.
  std::vector<std::pair<Life*, std::string>> newTurns;  ///< Not yet numbered.
  std::vector<std::pair<int, std::string>> results;
  std::vector<std::pair<int, Value>> turns;

  Life& Current() { return *lives.back(); }
};

struct Sample {
  int match;
  Usage server, player;
};

class Pair {
 public:
  Pair(const ServerProcess& server, std::string game, int firstPlayer, const Options& options)
      : m_game(std::move(game)), m_options(options) {
    for (int seat = 0; seat < 2; ++seat) {
      m_seats[seat].startRecord = server.StartRecord(m_game, firstPlayer + seat);
      m_seats[seat].nickname = read::Text(ParseJson(ReadTextFile(m_seats[seat].startRecord))["szNickName"]);
    }
    std::uniform_int_distribution<int> match(0, m_options.matches - 1);
    for (int kill = 0; kill < m_options.kills; ++kill) m_killAt.push_back(match(g_random));
    std::ranges::sort(m_killAt);
    m_killShot = Between(1, 6);
    for (Seat& seat : m_seats) Launch(seat);
    m_lastNews = m_lastEnd = Now();
  }

  const std::string& Game() const { return m_game; }
  bool IsDone() const { return m_done; }
  int Ended() const { return static_cast<int>(m_referee.size()) - 1; }
  const std::vector<Sample>& Samples() const { return m_samples; }

  /// Takes a line of the server's log, if it is about this pair.
  void Hear(const std::string& line, pid_t server) {
    static const std::regex kShot(
        R"((.+) and (.+) after shot (\d+): down (\[.*\]), scores (\[.*\]), seat (\d) to play)");
    static const std::regex kResult(R"((.+) wins at table \d+)");
    std::smatch parts;
    if (std::regex_match(line, parts, kShot) && IsOurs({parts[1], parts[2]})) {
      m_referee.back().shots[std::stoi(parts[3])].push_back({Normal(parts[4]), Normal(parts[5]), parts[6]});
      m_lastNews = Now();
    } else if (std::regex_match(line, parts, kResult) && IsOurs({parts[1]})) {
      m_referee.back().winner = parts[1];
      m_referee.emplace_back();
      m_lastNews = m_lastEnd = Now();
      const int ended = Ended();
      if (ended == 1 || ended == 10 || ended == 25 || ended % 50 == 0 || ended == m_options.matches) {
        m_samples.push_back({ended, UsageOf(server), UsageOf(m_seats[0].Current().process->Id())});
      }
    }
  }

  /// What the players have written since the last call; before the server's log is read.
  void Collect() {
    static const std::regex kResult(R"((.+) wins after \d+ shots)");
    for (Seat& seat : m_seats) {
      for (const auto& life : seat.lives) {
        for (const std::string& line : life->output.Of(life->process->Output())) {
          if (std::smatch parts; std::regex_match(line, parts, kResult)) seat.newResults.push_back(parts[1]);
        }
        const Path file = life->data / "turns.jsonl";
        if (!FileExists(file)) continue;
        for (std::string& line : life->turns.Of(ReadTextFile(file)))
          seat.newTurns.emplace_back(life.get(), std::move(line));
      }
    }
  }

  /// Follows the players, kills and starts them again, and notes when all of this pair's matches are over. After the
  /// server's log is read.
  void Tick() {
    for (Seat& seat : m_seats) Number(seat);
    if (m_done) return;
    for (Seat& seat : m_seats) Follow(seat);
    Seat& victim = m_seats[1];
    const bool inPlay = !m_killAt.empty() && Ended() >= m_killAt.front() &&
                        static_cast<int>(m_referee.back().shots.size()) >= m_killShot;
    if (inPlay && !m_restartAt && victim.Current().process->IsRunning()) {
      victim.Current().process->Kill();
      victim.Current().killed = true;
      ++m_kills;
      Disturb();
      m_killAt.erase(m_killAt.begin());
      m_killShot = Between(1, 6);
      m_restartAt = Now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(Between(0.2, 2.)));
    }
    if (m_restartAt && Now() >= *m_restartAt) {
      m_restartAt.reset();
      if (Ended() < m_options.matches) Launch(victim);
    }
    // One that missed a result, as its link failed just then, waits for a match too many.
    if (Ended() < m_options.matches) {
      m_allEndedAt.reset();
    } else if (!m_allEndedAt) {
      m_allEndedAt = Now();
    } else if (Now() - *m_allEndedAt > kLeaving) {
      for (Seat& seat : m_seats) {
        if (!seat.Current().process->IsRunning()) continue;
        seat.Current().killed = true;
        seat.Current().process->Stop();
        m_stoppedAfterLast.push_back(seat.nickname);
      }
    }
    const bool allOver =
        !m_restartAt && std::ranges::none_of(m_seats, [](Seat& seat) { return seat.Current().process->IsRunning(); });
    if (allOver) m_done = true;
    if (!m_done && Now() - m_lastNews > kStuck) {
      Stop("match {} went on for {} s with no shot", Ended() + 1, kStuck.count());
    } else if (!m_done && Ended() < m_options.matches && Now() - m_lastEnd > kLongestMatch) {
      Stop("match {} went on for {} s with no result", Ended() + 1, kLongestMatch.count());
    }
  }

  /// While links are cut or stalled, or one of the players is away, the cue ball may be moved by hand unseen. A result
  /// that a player has yet to show when its link fails is lost with the messages that wait behind the replay.
  void Disturb() {
    m_disturbed.insert(Ended());
    if (Ended() > 0 && Now() - m_lastEnd < kShowingResult) m_disturbed.insert(Ended() - 1);
  }

  /// Copies every player's log, output and turns there.
  void Keep(const Path& folder) const {
    for (const Seat& seat : m_seats) {
      for (int number = 0; const auto& life : seat.lives) {
        const Path base = folder / fmt::format("{}.{}", seat.nickname, ++number);
        WriteTextFile(base.string() + ".log", life->process->Log());
        WriteTextFile(base.string() + ".out", life->process->Output());
        if (FileExists(life->data / "turns.jsonl"))
          WriteTextFile(base.string() + ".turns", ReadTextFile(life->data / "turns.jsonl"));
      }
    }
  }

  /// Compares what the players and the referee saw, and tells of it. Gives the faults found.
  std::vector<std::string> Report() {
    Collect();
    for (Seat& seat : m_seats) Number(seat);
    const int shotsChecked = CheckTables();
    const int reportedByBoth = CheckResults();
    fmt::print(
        "{}: {} matches of {} ended, {} with a result that both players reported; {} kills; {} turns checked "
        "against the referee, {} compared between the two tables\n",
        m_game, Ended(), m_options.matches, reportedByBoth, m_kills, shotsChecked, m_compared);
    for (const std::string& player : m_stoppedAfterLast) {
      fmt::print("{}: {} was stopped after the last match, having missed a result\n", m_game, player);
    }
    if (Ended() < m_options.matches) Fail("only {} of {} matches ended", Ended(), m_options.matches);
    if (Ended() > 0 && m_compared == 0) Fail("no turn was seen by both players");
    return m_faults;
  }

 private:
  /// By match, shots, and the referee's standings at that count of shots that came before.
  using Turns = std::map<std::tuple<int, int, int>, Value>;

  void Launch(Seat& seat) {
    auto life = std::make_unique<Life>();
    life->process = std::make_unique<Process>(
        "billiards",
        std::vector<std::string>{"--start-record", seat.startRecord, "--data-dir", life->data.Path(), "--headless",
                                 "--auto-play", "--matches", std::to_string(m_options.matches - Ended()), "--speed",
                                 fmt::format("{}", m_options.speed)});
    seat.lives.push_back(std::move(life));
  }

  void Number(Seat& seat) {
    for (std::string& winner : std::exchange(seat.newResults, {})) seat.results.emplace_back(Ended() - 1, winner);
    for (const auto& [life, line] : std::exchange(seat.newTurns, {})) {
      const Value turn = ParseJson(line);
      const int shots = FromValue<int>(turn["shots"]), played = FromValue<int>(turn["match"]);
      if (shots <= 0) continue;  // Racked, as they all are.
      const int match = MatchOfTurn(m_referee, life->lastTurn, played, shots, StandingOf(turn));
      life->lastTurn = {match, played, shots};
      seat.turns.emplace_back(match, turn);
    }
  }

  /// The object balls down, the scores and who is to play, as a player's table has them.
  static Standing StandingOf(const Value& turn) {
    ValueList down;
    const ValueList& balls = read::List(turn["balls"]);
    for (size_t id = 1; id < balls.size(); ++id) {
      if (balls[id].IsNil()) down.push_back(static_cast<int>(id));
    }
    return {ToJson(down), ToJson(turn["scores"]), ToJson(turn["shooter"])};
  }

  void Follow(Seat& seat) {
    Life& life = seat.Current();
    if (life.killed || life.process->IsRunning()) return;
    if (const int status = life.process->Wait(0s).value_or(0); status != 0) {
      Fail("{} ended with status {} during match {}; its log ends:\n{}", seat.nickname, status, Ended() + 1,
           Tail(life.process->Log()));
      life.killed = true;  // Counted, and started again so that the rest is still played.
      Disturb();
      if (Ended() < m_options.matches) Launch(seat);
    }
  }

  bool IsOurs(std::set<std::string> names) const {
    for (const Seat& seat : m_seats) names.erase(seat.nickname);
    return names.empty();
  }

  static std::string Normal(const std::string& json) { return ToJson(ParseJson(json)); }
  static std::string Tail(const std::string& log) {
    return log.substr(log.size() - std::min<size_t>(log.size(), 2000));
  }

  template <class... Args>
  void Fail(fmt::format_string<Args...> format, Args&&... args) {
    m_faults.push_back(fmt::format("{}: {}", m_game, fmt::format(format, std::forward<Args>(args)...)));
  }

  /// Fails, and ends the pair's play.
  template <class... Args>
  void Stop(fmt::format_string<Args...> format, Args&&... args) {
    Fail(format, std::forward<Args>(args)...);
    for (Seat& seat : m_seats) {
      seat.Current().killed = true;
      seat.Current().process->Kill();
    }
    m_done = true;
  }

  /// Checks every turn of a player against the referee's word. Gives how many were checked.
  int ReadTurns(const Seat& seat, Turns& turns) {
    for (const auto& [match, turn] : seat.turns) {
      const int shots = FromValue<int>(turn["shots"]);
      const Standing seen = StandingOf(turn);
      const auto given = m_referee[match].shots.find(shots);
      if (given == m_referee[match].shots.end()) {
        Fail("{} saw shot {} of match {}, which the referee never judged", seat.nickname, shots, match + 1);
        continue;
      }
      const auto standing = std::ranges::find(given->second, seen);
      if (standing == given->second.end()) {
        const Standing& last = given->second.back();
        Fail("after shot {} of match {}, {} has down {}, scores {} and seat {} to play, and the referee {}, {} and {}",
             shots, match + 1, seat.nickname, seen.down, seen.scores, seen.shooter, last.down, last.scores,
             last.shooter);
        continue;
      }
      turns.emplace(std::tuple(match, shots, standing - given->second.begin()), turn);
    }
    return static_cast<int>(seat.turns.size());
  }

  /// Each turn against the referee's word, and the two players' tables against each other. Gives the turns checked.
  int CheckTables() {
    Turns turns[2];
    const int checked = ReadTurns(m_seats[0], turns[0]) + ReadTurns(m_seats[1], turns[1]);
    for (const auto& [key, one] : turns[0]) {
      const auto other = turns[1].find(key);
      if (other == turns[1].end()) continue;
      ++m_compared;
      const auto [match, shots, timeOuts] = key;
      if (const std::string apart = Difference(one, other->second, !m_disturbed.contains(match)); !apart.empty())
        Fail("after shot {} of match {} the tables differ: {}", shots, match + 1, apart);
    }
    return checked;
  }

  std::string Difference(const Value& one, const Value& other, bool withCueBall) const {
    for (const char* field : {"scores", "smalls", "track", "shooter"}) {
      if (ToJson(one[field]) != ToJson(other[field]))
        return fmt::format("{} {} and {}", field, ToJson(one[field]), ToJson(other[field]));
    }
    const ValueList &balls = read::List(one["balls"]), &others = read::List(other["balls"]);
    if (balls.size() != others.size()) return "the number of balls";
    const double unit = (m_game == "snooker" ? kSnookerUnit : kEightBallUnit) + kRounding;
    for (size_t id = withCueBall ? 0 : 1; id < balls.size(); ++id) {
      if (balls[id].IsNil() != others[id].IsNil()) return fmt::format("ball {} is down on one only", id);
      if (balls[id].IsNil()) continue;
      const Vec2 apart = glm::abs(FromValue<Vec2>(balls[id]) - FromValue<Vec2>(others[id]));
      if (std::max(apart.x, apart.y) > unit) return fmt::format("ball {} lies {} apart", id, glm::length(apart));
    }
    return "";
  }

  /// Every result that a player reported is the referee's. Gives how many matches both reported.
  int CheckResults() {
    std::map<int, int> reports;  // By match.
    for (const Seat& seat : m_seats) {
      std::set<int> seen;
      for (const auto& [match, winner] : seat.results) {
        if (match < 0 || m_referee[match].winner != winner) {
          Fail("{} reported {} as the winner of match {}, which the referee did not", seat.nickname, winner, match + 1);
        } else if (seen.insert(match).second) {
          ++reports[match];
        }
      }
    }
    int both = 0;
    for (int match = 0; match < Ended(); ++match) {
      if (reports[match] == 2) {
        ++both;
      } else if (!m_disturbed.contains(match)) {
        Fail("match {} ended undisturbed, yet only {} of its players reported the result", match + 1, reports[match]);
      } else {
        fmt::print("{}: match {} ended while a player was away, and {} of them reported the result\n", m_game,
                   match + 1, reports[match]);
      }
    }
    return both;
  }

  const std::string m_game;
  const Options& m_options;
  std::array<Seat, 2> m_seats;  ///< The first is never killed.
  std::vector<RefereeMatch> m_referee{1};
  std::vector<int> m_killAt;  ///< The matches in which to kill the second player, in order.
  int m_killShot = 1;         ///< After so many shots of its match.
  std::optional<Time> m_restartAt, m_allEndedAt;
  std::set<int> m_disturbed;
  std::vector<Sample> m_samples;
  std::vector<std::string> m_faults;
  int m_kills = 0, m_compared = 0;
  std::vector<std::string> m_stoppedAfterLast;
  Time m_lastNews, m_lastEnd;  ///< The last shot or result, and the start or the last result.
  bool m_done = false;
};

/// Switches the game server's faults on and off, a kind at a time, at random moments.
class Cuts {
 public:
  Cuts(ServerProcess& server, int count) : m_server(server), m_left(count) {
    std::ranges::shuffle(m_kinds, g_random);
    Wait(3, 8);
  }

  /// Gives true when a fault has just been switched on or off.
  bool Tick() {
    if (m_endsAt && Now() >= *m_endsAt) {
      m_server.Write("\n");
      m_endsAt.reset();
      Wait(4, 12);
      return true;
    }
    if (!m_endsAt && m_left > 0 && Now() >= m_nextAt) {
      const auto& [kind, shortest, longest] = m_kinds[m_made++ % std::size(m_kinds)];
      m_server.Write(fmt::format("game:{}\n", kind));
      m_endsAt = After(Between(shortest, longest));
      ++m_counts[kind];
      --m_left;
      return true;
    }
    return false;
  }

  void End() {
    if (m_endsAt) m_server.Write("\n");
  }

  const std::map<std::string, int>& Counts() const { return m_counts; }
  int Made() const { return m_made; }

 private:
  struct Kind {
    const char* name;
    double shortest, longest;  ///< Seconds.
  };

  static Time After(double seconds) {
    return Now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(seconds));
  }
  void Wait(double shortest, double longest) { m_nextAt = After(Between(shortest, longest)); }

  ServerProcess& m_server;
  std::array<Kind, 4> m_kinds{{{"drop", 0.5, 2}, {"stall", 1.5, 4}, {"split", 2, 5}, {"junk", 0.2, 1}}};
  int m_left, m_made = 0;
  Time m_nextAt;
  std::optional<Time> m_endsAt;
  std::map<std::string, int> m_counts;
};

void PrintSamples(const std::vector<std::unique_ptr<Pair>>& pairs) {
  fmt::print("{:>10} {:>6} {:>14} {:>12} {:>14} {:>12}\n", "game", "match", "server RSS kB", "server fds",
             "player RSS kB", "player fds");
  for (const auto& pair : pairs) {
    for (const Sample& sample : pair->Samples()) {
      fmt::print("{:>10} {:>6} {:>14} {:>12} {:>14} {:>12}\n", pair->Game(), sample.match, sample.server.rssKb,
                 sample.server.files, sample.player.rssKb, sample.player.files);
    }
  }
}

/// From the tenth match on, when the figures have settled, nothing may keep growing.
std::vector<std::string> CheckGrowth(const Pair& pair) {
  std::vector<std::string> faults;
  const auto& samples = pair.Samples();
  const auto settled = std::ranges::find(samples, 10, &Sample::match);
  if (settled == samples.end() || settled == samples.end() - 1) return faults;
  const Sample& last = samples.back();
  const auto check = [&](const char* who, const Usage& from, const Usage& to) {
    constexpr int kSpareFiles = 2;  // A link may be coming back at the moment of either figure.
    constexpr double kSpareMemory = 1.1;
    if (to.files > from.files + kSpareFiles)
      faults.push_back(
          fmt::format("{}: the {}'s open files grew from {} to {}", pair.Game(), who, from.files, to.files));
    if (to.rssKb > from.rssKb * kSpareMemory)
      faults.push_back(
          fmt::format("{}: the {}'s memory grew from {} kB to {} kB", pair.Game(), who, from.rssKb, to.rssKb));
  };
  check("server", settled->server, last.server);
  check("player", settled->player, last.player);
  return faults;
}

int Soak(const Options& options) {
  g_random.seed(options.seed);
  fmt::print("seed {}\n", options.seed);
  const Time start = Now();
  ServerProcess server({"--speed", fmt::format("{}", options.speed), "--fault-input"});
  std::vector<std::unique_ptr<Pair>> pairs;
  pairs.push_back(std::make_unique<Pair>(server, "eightball", 1, options));
  pairs.push_back(std::make_unique<Pair>(server, "snooker", 3, options));
  Cuts cuts(server, options.cuts);
  NewLines log;
  std::vector<std::string> faults;
  while (!std::ranges::all_of(pairs, &Pair::IsDone)) {
    std::this_thread::sleep_for(50ms);
    if (!server.IsRunning()) {
      faults.push_back(fmt::format("the server ended; its log ends:\n{}", server.Log()));
      break;
    }
    for (const auto& pair : pairs) pair->Collect();
    for (const std::string& line : log.Of(server.Log())) {
      for (const auto& pair : pairs) pair->Hear(line, server.Id());
    }
    if (cuts.Tick()) {
      for (const auto& pair : pairs) pair->Disturb();
    }
    for (const auto& pair : pairs) pair->Tick();
  }
  cuts.End();
  if (!options.keep.empty()) {
    WriteTextFile(Path(options.keep) / "server.log", server.Log());
    WriteTextFile(Path(options.keep) / "server.out", server.Output());
  }
  for (const auto& pair : pairs) {
    if (!options.keep.empty()) pair->Keep(options.keep);
    std::ranges::move(pair->Report(), std::back_inserter(faults));
    std::ranges::move(CheckGrowth(*pair), std::back_inserter(faults));
  }
  fmt::print("{} cuts: {}\n", cuts.Made(), fmt::join(cuts.Counts(), ", "));
  PrintSamples(pairs);
  fmt::print("{:.0f} s in all\n", Seconds(Now() - start).count());
  for (const std::string& fault : faults) fmt::print("FAULT {}\n", fault);
  fmt::print("{}\n", faults.empty() ? "no faults" : fmt::format("{} faults", faults.size()));
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Line by line, so that a run that is stopped from outside has shown its seed and what it had found.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CLI::App app("Plays match after match of both games on a real server while it cuts links and kills players.");
  Options options;
  app.add_option("--matches", options.matches, "Of each game")->capture_default_str()->check(CLI::PositiveNumber);
  app.add_option("--kills", options.kills, "Of a player of each game; by default a quarter of the matches");
  app.add_option("--cuts", options.cuts, "Faults of the links, one kind at a time; by default one for each match");
  app.add_option("--speed", options.speed, "All clocks run this many times as fast")->capture_default_str();
  app.add_option("--seed", options.seed, "For the moments of the kills and the cuts; by default a random one");
  app.add_option("--keep", options.keep, "A folder in which to keep every log");
  try {
    app.parse(argc, argv);
    if (options.kills < 0) options.kills = std::max(1, options.matches / 4);
    if (options.cuts < 0) options.cuts = options.matches;
    if (!options.keep.empty()) std::filesystem::create_directories(options.keep);
    return Soak(options);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return 2;
  }
}

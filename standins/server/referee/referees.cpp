// Each game's referee: its rules, and its own layout of the records.

#include "games/eightball/records.h"
#include "games/snooker/records.h"
#include "standins/server/game/rooms.h"
#include "standins/server/referee/match_referee.h"

namespace standins {
namespace {

namespace eb = games::eightball;
namespace snk = games::snooker;
using Message = match::MatchMessage;

constexpr int kSnapshotMessage = framework::AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG;

// The poses follow the record directly in the same message. The snapshot is taken by value because
// it is extended here.
void SendWithPoses(Table& table, int seat, Bytes snapshot, const Bytes& poses) {
  Append(snapshot, poses);
  table.SendBytes(seat, kSnapshotMessage, snapshot);
}

// Joins the eight-ball rules in EightBallFrame to the shared course of a match. The frame decides,
// and the overrides copy its state into this game's longer records.
class EightBallReferee final : public MatchReferee {
 public:
  explicit EightBallReferee(Table& table)
      : MatchReferee(
            table, {eb::kBallCount, eb::kSeatBase, eb::EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG, kLossByFoulOnEight}) {}

 private:
  static constexpr int kLossByFoulOnEight = 2;

  Frame& CurrentFrame() override { return m_frame; }
  // Stays 0 until a shot has settled who plays which balls.
  int8_t LowSeatOnWire() const { return m_frame.lowSeat ? OnWire(*m_frame.lowSeat) : 0; }

  /// At random, but with the 8 in the middle and one ball of each kind in the back corners.
  void Rack() {
    constexpr int kMiddle = 4, kLeftCorner = 10, kRightCorner = 14;
    m_rack = PlainRack();
    // The 8 is swapped into the middle after each shuffle, so it is never in a corner and `< 8`
    // tells low from high there. Corners 3 and 12 are accepted, while 3 and 5 lead to another
    // shuffle.
    do {
      std::ranges::shuffle(m_rack, m_random);
      std::swap(*std::ranges::find(m_rack, 8), m_rack[kMiddle]);
    } while ((m_rack[kLeftCorner] < 8) == (m_rack[kRightCorner] < 8));
  }

  void SendStart(int breaker) override {
    // Clearing the frame also resets its shooter, so the breaker is set afterwards. Rack has to
    // run before StartRecord, which copies m_rack.
    m_frame = {};
    m_frame.shooter = breaker;
    Rack();
    Bytes start = XConvert::ToByte(Extending<eb::EB_GameStartServerDef>(StartRecord()));
    Append(start, m_table.StartSuffix());
    for (int seat = 0; seat < Table::kSeats; ++seat) m_table.SendBytes(seat, Message::kGameStart, start);
  }

  void Judge(const std::optional<ShotReport>& shot) override {
    shot ? m_frame.Judge(*shot) : m_frame.TimeOut();
    // A new rack makes the old poses and shot count meaningless. They go before the next turn is
    // sent, and clock reports for that turn have to carry count 0. The order of the balls stays
    // the same, as only SendStart shuffles.
    if (m_frame.rackAgain) ForgetShots();
  }

  void SendTurn(int seat, const match::HitServerDef& common) override {
    auto turn = Extending<eb::EB_HitServerDef>(common);
    turn.cPlayerOfSmallNumBall = LowSeatOnWire();
    // A returning player is not told to reset, because the snapshot has just given them the rack.
    turn.cResetBalls = m_frame.rackAgain && !turn.cIfAfterAgainLogin;
    if (const auto potted = m_frame.pottedOnBreak) {
      // The low count takes the lowest three bits and the high count the next three, which is
      // enough for 7 of each. Two low balls and one high give 2 | 1 << 3 = 10, to which the break
      // flag is added.
      turn.cLastShootBreakInfo = static_cast<int8_t>(turn.kLastShotWasBreak | (*potted)[0] | (*potted)[1] << 3);
    }
    m_table.Send(seat, Message::kHitServer, turn);
  }

  void SendSnapshot(int seat, const match::GameAgainLoginExtraDef& common, const Bytes& poses) override {
    auto snapshot = Extending<eb::EB_GameAgainLoginExtraDef>(common);
    snapshot.cPlayerOfSmallNumBall = LowSeatOnWire();
    SendWithPoses(m_table, seat, XConvert::ToByte(snapshot), poses);
  }

  void SendResult(int seat, const match::GameResultServerDef& common,
                  const std::optional<match::GameResultExTipDef>& tips) override {
    SendResultAs(seat, Extending<eb::EB_GameResultServerDef>(common), tips);
  }

  // Reads the foul of the judgement that ended the frame, which in eight-ball means that the 8
  // went down on a foul. The scratch and wrong-ball cases arise only when the 8 was on, since
  // otherwise kEightTooEarly replaces them. A foul without words, such as kNoBallHit, yields no
  // tips.
  std::optional<Tips> FoulTips(int loser) const override {
    switch (m_frame.foul) {
      case Foul::kEightTooEarly:
        return TipsFor(loser, {"You potted the 8 too early.!@The game is lost.",
                               "Your opponent potted the 8 too early.!@You win!", "Potted the 8 too early"});
      case Foul::kCueBallPotted:
        return TipsFor(loser, {"Your cue ball went down with the 8.!@The game is lost.",
                               "Your opponent scratched on the 8.!@You win!", "The cue ball went down with the 8"});
      case Foul::kWrongBallFirst:
        return TipsFor(loser, {"You hit another ball before the 8.!@The game is lost.",
                               "Your opponent hit another ball first.!@You win!", "Hit another ball before the 8"});
      default:
        return std::nullopt;
    }
  }

  EightBallFrame m_frame;
};

// Joins the snooker rules in SnookerFrame to the shared course of a match. Beyond what the base
// handles, it takes surrenders, relays the placing of colours and sends the score after every
// judgement.
class SnookerReferee final : public MatchReferee {
 public:
  explicit SnookerReferee(Table& table)
      : MatchReferee(table, {snk::kBallCount, snk::kSeatBase, Own::EB_HIT_TIME_BEGIN_MSG, kLossByFoulOnBlack}) {}

  void Hear(int seat, int msgType, ByteView message) override {
    // Accepted from either seat, whoever is to play. Both players are told who gave up before the
    // result reaches them.
    if (msgType == Own::SNK_PLAYER_SURRENDER_MSG) {
      m_table.SendToBoth(Own::SNK_PLAYER_SURRENDER_SERVER, snk::SNK_PlayerSurrenderServerDef{{}, OnWire(seat)});
      Finish(Table::Other(seat), kLossByConcession);
    } else if (msgType == Own::SNK_MOVE_COLOR_BALL_INFO_MSG) {
      // Passed on to the watcher only. Nothing is kept of it here, which is why snapshots flag the
      // colours instead.
      if (seat == m_frame.shooter) m_table.SendBytes(Table::Other(seat), msgType, message);
    } else {
      MatchReferee::Hear(seat, msgType, message);
    }
  }

 private:
  using Own = snk::SNK_FactoryMessage;
  static constexpr int kLossByFoulOnBlack = 1;

  static int8_t Byte(int points) { return ToInt<int8_t>(points); }
  Frame& CurrentFrame() override { return m_frame; }
  std::vector<int> Scores() override { return {m_frame.score[0], m_frame.score[1]}; }
  match::PerSeat<int8_t> RecordBreaks() const {
    return {Byte(m_table.At(0).account->recordBreak), Byte(m_table.At(1).account->recordBreak)};
  }

  void SendStart(int breaker) override {
    m_frame = {};
    m_frame.shooter = breaker;
    // Snooker's rack is not shuffled, so every frame starts with the same order.
    m_rack = PlainRack();
    auto start = Extending<snk::SNK_GameStartServerDef>(StartRecord());
    start.cPlayerHighestScore = RecordBreaks();
    m_table.SendToBoth(Message::kGameStart, start);
  }

  void Judge(const std::optional<ShotReport>& shot) override {
    shot ? m_frame.Judge(*shot) : m_frame.TimeOut();
    // When a score changed, its owner is reported, which after a foul is the opponent. After a
    // plain miss it is the player now at the table, with a break of 0.
    const int seat = m_frame.lastScorer.value_or(m_frame.shooter);
    m_table.SendToBoth(Own::SNK_GAME_SCORE_INFO_MSG,
                       snk::SNK_ScoreInfoDef{{}, OnWire(seat), Byte(m_frame.score[seat]), Byte(m_frame.breakScore)});
    // Follows the score that shows the tie. Every judgement replaces this state, so the notice is
    // sent once for each tie.
    if (m_frame.whiteBallState == match::WhiteBallState::kBlackRespotted) {
      m_table.SendToBoth(Own::SNK_GAME_DRAW_SERVER_MSG, MsgHeadDef{});
    }
    // The watcher is optional. It also hears of time-outs, for which the shot count has not moved.
    if (const auto& watcher = m_table.GetRoom().rooms.onSnookerScores) watcher(m_table, ShotCount(), m_frame.score);
  }

  /// A turn after a foul says so, as the cue ball is then played from where it lies.
  void SendTurn(int seat, const match::HitServerDef& common) override {
    auto turn = Extending<snk::SNK_HitServerDef>(common);
    // Replaces the time-out flag of the common record. A time-out on the break is no foul in
    // SnookerFrame, so the flag stays clear there, but it is set after any later one.
    turn.cHitState = m_frame.foul != Foul::kNone;
    turn.cPlayerNextBallIndex = Byte(m_frame.ballOn);
    // Offered once the break has been played. A break that timed out keeps kBreak for the next
    // player, so it is not offered then either.
    turn.cCanSurrend = m_frame.whiteBallState != match::WhiteBallState::kBreak;
    m_table.Send(seat, Message::kHitServer, turn);
  }

  /// The clients never say where they put a colour back, so one who returns gets the poses from before that, and flags.
  void SendSnapshot(int seat, const match::GameAgainLoginExtraDef& common, const Bytes& poses) override {
    // Has to equal the first colour's number in the rules, 11, because comingBack is indexed by
    // ball number. That is 17 balls less 6 colours.
    constexpr int kYellow = snk::kBallCount - snk::kColorCount;
    auto snapshot = Extending<snk::SNK_GameAgainLoginExtraDef>(common);
    snapshot.cPlayerScore = {Byte(m_frame.score[0]), Byte(m_frame.score[1])};
    snapshot.cPlayerHighestScore = RecordBreaks();
    for (int i = 0; i < snk::kColorCount; ++i) snapshot.cColorBallResetState[i] = m_frame.comingBack[kYellow + i];
    SendWithPoses(m_table, seat, XConvert::ToByte(snapshot), poses);
  }

  void SendResult(int seat, const match::GameResultServerDef& common,
                  const std::optional<match::GameResultExTipDef>& tips) override {
    auto result = Extending<snk::SNK_GameResultServerDef>(common);
    result.iGameScore = m_frame.score;
    result.cHighestComboScore = m_frame.highestBreak;
    // A reference, so the assignment below writes to the account. Finish sends one result to each
    // seat, and each call raises that seat's own record, which the next SendStart and later
    // snapshots then show.
    int& record = m_table.At(seat).account->recordBreak;
    record = std::max(record, m_frame.highestBreak[seat]);
    SendResultAs(seat, result, tips);
  }

  // Asked only when the player who fouled on the last black is also behind on points. Unlike in
  // eight-ball, a time-out can lose the frame here. Hitting or potting a wrong ball has no words
  // of its own.
  std::optional<Tips> FoulTips(int loser) const override {
    switch (m_frame.foul) {
      case Foul::kCueBallPotted:
        return TipsFor(loser,
                       {"Your cue ball went down on the black.!@The frame is lost.",
                        "Your opponent's cue ball went in.!@You win!", "The cue ball went down on the last black"});
      case Foul::kNoBallHit:
        return TipsFor(loser, {"You missed the last black.!@The frame is lost.",
                               "Your opponent missed the last black.!@You win!", "Missed the last black"});
      case Foul::kTimeOut:
        return TipsFor(loser, {"Your time ran out on the last black.!@The frame is lost.",
                               "Your opponent ran out of time.!@You win!", "Ran out of time on the last black"});
      default:
        return std::nullopt;
    }
  }

  SnookerFrame m_frame;
};

}  // namespace

// Registers a maker for each game, which builds a new referee bound to the table it is given.
// Public and private eight-ball share one set of rules.
void AddReferees(Servers& servers) {
  Rooms& rooms = servers.Shared<Rooms>();
  for (const int gameId : {kEightBall, kPrivateEightBall}) {
    rooms.SetReferee(gameId, [](Table& table) { return std::make_unique<EightBallReferee>(table); });
  }
  rooms.SetReferee(kSnooker, [](Table& table) { return std::make_unique<SnookerReferee>(table); });
}

}  // namespace standins

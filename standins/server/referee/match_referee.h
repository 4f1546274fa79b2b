// What refereeing either game takes: relays, the turn clock, the last poses, and the coins.
#pragma once

#include <random>

#include "games/match/flow/records.h"
#include "standins/server/game/table.h"
#include "standins/server/referee/rules.h"

namespace standins {

namespace match = games::match;

class MatchReferee : public Referee {
 public:
  void Start() final;
  void Hear(int seat, int msgType, ByteView message) override;
  void Resume(int seat) final;
  void Forfeit(int seat) final;

 protected:
  /// Values of cLossType. The clients explain every loss but a plain one, provided that cEndWithFoul is set. A player
  /// who leaves a match concedes it, and both games draw that with the words that the server sends.
  static constexpr int kPlainLoss = 0, kLossByConcession = 3, kLossByTimeOuts = 4;
  /// The words that go with a result, by seat.
  using Tips = match::PerSeat<match::GameResultExTipDef>;
  /// What the loser reads first, what the winner reads first, and the tip beside the loser on the result panel.
  struct LossWords {
    const char* loser;
    const char* winner;
    const char* tip;
  };
  static Tips TipsFor(int loser, const LossWords& words);

  struct Game {
    int ballCount;
    int seatBase;
    int clockStartedMessage;
    int lossByFoul;
  };

  MatchReferee(Table& table, Game game) : m_table(table), m_game(game) {}

  virtual Frame& CurrentFrame() = 0;
  /// Each seat's points, in a game that counts them.
  virtual std::vector<int> Scores() { return {}; }
  /// Sets up a new frame and its rack, and tells both players.
  virtual void SendStart(int breaker) = 0;
  /// Applies a shot, or a time-out when there is none, and sends whatever has to come before the next turn.
  virtual void Judge(const std::optional<ShotReport>& shot) = 0;
  virtual void SendTurn(int seat, const match::HitServerDef& turn) = 0;
  virtual void SendSnapshot(int seat, const match::GameAgainLoginExtraDef& snapshot, const Bytes& poses) = 0;
  /// `tips` follow the record when there are any.
  virtual void SendResult(int seat, const match::GameResultServerDef& result,
                          const std::optional<match::GameResultExTipDef>& tips) = 0;
  /// Says which foul lost the frame, when the game has words for it.
  virtual std::optional<Tips> FoulTips(int loser) const = 0;

  /// A game's own record, starting from what both games' have.
  template <class Own, class Common>
  static Own Extending(const Common& common) {
    Own record;
    static_cast<Common&>(record) = common;
    return record;
  }
  int8_t OnWire(int seat) const { return static_cast<int8_t>(seat + m_game.seatBase); }
  match::GameStartServerDef StartRecord() const;
  /// Balls 1 and up, in order.
  std::vector<int8_t> PlainRack() const;
  /// The balls are as racked again.
  void ForgetShots();
  void Finish(int winner, int lossType, const std::optional<Tips>& tips = std::nullopt);
  template <class Own>
  void SendResultAs(int seat, const Own& result, const std::optional<match::GameResultExTipDef>& tips) {
    Bytes message = XConvert::ToByte(result);
    if (tips) Append(message, XConvert::ToByte(*tips));
    m_table.SendBytes(seat, match::MatchMessage::kGameResult, message);
  }
  /// When the last judgement decided the frame.
  bool FinishIfWon();
  int ShotCount() const { return m_shotCount; }

  Table& m_table;
  std::vector<int8_t> m_rack;
  std::mt19937 m_random{std::random_device{}()};

 private:
  void HearShooter(int msgType, ByteView message);
  void HearShot(ByteView message);
  void HearClock(int seat, int msgType, const match::HitTimeDef& report);
  /// A line after each shot and time-out, against which both players' tables can be checked.
  void LogStanding();
  /// `byDeadline` when the server ends the turn, rather than a player's report.
  void TimeOut(bool byDeadline = false);
  /// With the seat of a player whose table is to be put back to the server's first.
  void NextTurn(std::optional<int> restored = std::nullopt);
  /// The server ends the turn so many seconds from now, unless a report ends it first or it is due to end later.
  void EndTurnNoSoonerThan(double seconds);
  match::HitServerDef TurnRecord();

  const Game m_game;
  int m_nextBreaker = 0;
  int m_shotCount = 0;
  std::vector<physics::EB_ObjectInfo> m_poses;
  std::optional<match::Float2> m_placedCueBall;  ///< Since the last shot.
  match::Float2 m_cueDirection{1, 0};
  std::optional<double> m_clockStart;
  bool m_afterTimeOut = false;
  Timer m_deadline;
  double m_deadlineAt = 0;  ///< Clock::Real's seconds.
};

/// Gives every game its referee.
void AddReferees(Servers& servers);

}  // namespace standins

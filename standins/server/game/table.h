// Two seats: who sits there, whether they are ready or away, and the referee of their matches.
#pragma once

#include "framework/protocol/table_records.h"
#include "standins/server/accounts.h"
#include "standins/server/game/referee.h"

namespace standins {

struct Room;

struct TableRules {
  int stake = 100;
  int turnSeconds = 30;
  int timeOutLimit = 3;
};

/// On the loop only. Seats count from 0. A private room's table derives from it.
class Table {
 public:
  static constexpr int kSeats = 2;
  static constexpr double kLongestAbsence = 120;  ///< Seconds, before a match is forfeit.

  struct Seat {
    Account* account = nullptr;  ///< Null while the seat is free.
    std::shared_ptr<Link> link;  ///< Null while the player is away.
    bool ready = false;
    int timeOuts = 0;  ///< In this match; the referee counts them.
    Timer absence;
  };

  Table(Room& room, TableRules rules);
  Table(const Table&) = delete;
  virtual ~Table();

  // For the referee

  const TableRules& Rules() const { return m_rules; }
  int GameId() const;
  EventLoop& Loop() const;
  Room& GetRoom() const { return m_room; }
  Seat& At(int seat) { return m_seats.at(seat); }
  static int Other(int seat) { return 1 - seat; }

  /// Nothing goes to a free seat or to a player who is away.
  void SendBytes(int seat, int msgType, ByteView message);
  void Send(int seat, int msgType, const Record auto&... records) {
    SendBytes(seat, msgType, XConvert::ToByte(records...));
  }
  void SendToBoth(int msgType, const Record auto&... records) {
    for (int seat = 0; seat < kSeats; ++seat) Send(seat, msgType, records...);
  }
  /// What this kind of table adds to the message that starts a match.
  virtual Bytes StartSuffix() { return {}; }
  /// After the result has been sent. Nobody is ready any more, and whoever is away loses the seat.
  virtual void EndMatch();

  // For the sessions

  int Id() const { return m_id; }
  bool IsPlaying() const { return m_playing; }
  int PlayerCount() const;
  std::optional<int> SeatOf(const Account& account) const;
  /// Whether players who ask for any table may be put here.
  virtual bool IsPublic() const { return true; }
  virtual bool HasFreeSeat() const { return PlayerCount() < kSeats; }
  /// The whole message; `notifyType` is a GameInfoNotifyType.
  virtual Bytes GameInfo(int8_t notifyType) const;

  /// There must be a free seat.
  void Sit(Account& account, std::shared_ptr<Link> link);
  void SetReady(int seat);
  void Chat(int seat, framework::FaceChatMsgDef chat);
  /// One of the game's own messages. During a match it goes to the referee.
  virtual void Hear(int seat, int msgType, ByteView message);
  /// `leaveState` is what both are told. A match is forfeit.
  void Leave(int seat, int leaveState);
  /// During a match the seat is kept.
  void LoseLink(int seat);
  /// During a match only.
  void ComeBack(int seat, std::shared_ptr<Link> link);

 protected:
  /// Just before the referee starts it.
  virtual void OnMatchStart() {}

 private:
  framework::ClientPlayerInfoDef PlayerInfo(int seat) const;
  framework::PlayerLeaveTableNoticeDef LeaveNotice(int seat, int leaveState) const;
  /// Tells a player of both seats, their own first: a client cannot place another player before itself.
  void Introduce(int seat);
  void StartMatch();

  Room& m_room;
  const TableRules m_rules;
  const int m_id;
  std::array<Seat, kSeats> m_seats;
  std::unique_ptr<Referee> m_referee;
  bool m_playing = false;
};

framework::GameInfoResDef GameInfoOf(const TableRules& rules, int8_t notifyType);

}  // namespace standins

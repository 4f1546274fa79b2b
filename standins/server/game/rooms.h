// The game server's rooms: each is one game at one stake on a port of its own, with as many tables as are in use.
#pragma once

#include "standins/server/game/table.h"

namespace standins {

inline constexpr int kEightBall = 1009;
inline constexpr int kPrivateEightBall = 2009;
inline constexpr int kSnooker = 37;
inline constexpr std::array kStakes{100, 1000, 10'000, 50'000};

class Rooms;

struct Room {
  Rooms& rooms;
  EventLoop& loop;
  int gameId = 0;
  int serverId = 0;
  uint16_t port = 0;
  TableRules rules;
  std::vector<std::shared_ptr<Table>> tables;
  int lastTableId = 0;

  /// One where somebody waits, or else a new one.
  std::shared_ptr<Table> AnyTable();
  /// Lists the table for as long as somebody sits at it.
  void Seat(Account& account, std::shared_ptr<Link> link, const std::shared_ptr<Table>& table);
  /// Null for a game that has none.
  std::unique_ptr<Referee> NewReferee(Table& table) const;
};

/// Where a player sits.
struct Place {
  Room* room;
  std::shared_ptr<Table> table;
  int seat;
};

/// On the loop only. A room stays where it is for as long as the servers run.
class Rooms {
 public:
  using RefereeMaker = std::function<std::unique_ptr<Referee>(Table&)>;

  explicit Rooms(Servers& servers) : m_servers(servers) {}

  /// `port` is the game server's main one, or comes from its AddPort.
  Room& Add(int gameId, uint16_t port, TableRules rules = {});
  void SetReferee(int gameId, RefereeMaker maker) { m_refereeMakers[gameId] = std::move(maker); }

  const std::deque<Room>& All() const { return m_rooms; }
  Room* FirstOf(int gameId);
  Room* AtPort(uint16_t port);
  std::optional<Place> PlaceOf(const Account& account);

  /// Hears the scores of each snooker table after each judgement, with the number of shots played in the frame.
  std::function<void(const Table& table, int shots, const std::array<int, 2>& scores)> onSnookerScores;

 private:
  friend Room;

  Servers& m_servers;
  std::map<int, RefereeMaker> m_refereeMakers;
  std::deque<Room> m_rooms;
};

/// A room for each game at each stake. Eight-ball's lowest is on the main port.
void AddRooms(Servers& servers);

}  // namespace standins

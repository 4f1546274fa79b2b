/*
 * Keeps the list of rooms and, in each room, the tables in use. A player's table comes from
 * AnyTable or is a private one, and Seat puts it on the room's list; a new table at which nobody
 * sits is never listed. PlaceOf searches these lists, so a player counts as seated only at a
 * listed table.
 */
#include "standins/server/game/rooms.h"

namespace standins {

std::shared_ptr<Table> Room::AnyTable() {
  const auto waiting =
      std::ranges::find_if(tables, [](const auto& table) { return table->IsPublic() && table->PlayerCount() == 1; });
  return waiting != tables.end() ? *waiting : std::make_shared<Table>(*this, rules);
}

void Room::Seat(Account& account, std::shared_ptr<Link> link, const std::shared_ptr<Table>& table) {
  std::erase_if(tables, [](const auto& listed) { return listed->PlayerCount() == 0; });
  // Tested after the empty tables are struck off and before Sit fills a seat, so an empty table
  // that is used again is listed once.
  if (table->PlayerCount() == 0) tables.push_back(table);
  table->Sit(account, std::move(link));
}

std::unique_ptr<Referee> Room::NewReferee(Table& table) const {
  const auto maker = rooms.m_refereeMakers.find(gameId);
  return maker == rooms.m_refereeMakers.end() ? nullptr : maker->second(table);
}

Room& Rooms::Add(int gameId, uint16_t port, TableRules rules) {
  const int serverId = static_cast<int>(m_rooms.size()) + 1;
  // push_back on a deque leaves the other rooms where they are, so references to them hold.
  m_rooms.push_back({*this, m_servers.loop, gameId, serverId, port, rules});
  return m_rooms.back();
}

Room* Rooms::FirstOf(int gameId) {
  const auto found = std::ranges::find(m_rooms, gameId, &Room::gameId);
  return found == m_rooms.end() ? nullptr : &*found;
}

Room* Rooms::AtPort(uint16_t port) {
  const auto found = std::ranges::find(m_rooms, port, &Room::port);
  return found == m_rooms.end() ? nullptr : &*found;
}

std::optional<Place> Rooms::PlaceOf(const Account& account) {
  for (Room& room : m_rooms) {
    for (const auto& table : room.tables) {
      if (const auto seat = table->SeatOf(account)) return Place{&room, table, *seat};
    }
  }
  return std::nullopt;
}

void AddRooms(Servers& servers) {
  Rooms& rooms = servers.Shared<Rooms>();
  rooms.Add(kEightBall, servers.game.Port());
  rooms.Add(kSnooker, servers.game.AddPort(servers.options.snookerPort));
  // Skips the lowest stake, which the two rooms above cover; the other three make six more rooms.
  for (const int stake : std::span(kStakes).subspan(1)) {
    for (const int gameId : {kEightBall, kSnooker}) rooms.Add(gameId, servers.game.AddPort(0), {.stake = stake});
  }
}

}  // namespace standins

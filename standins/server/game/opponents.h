// Calls for an automatic opponent whenever somebody waits alone at a public table.
#pragma once

#include "standins/server/game/rooms.h"

namespace standins {

/// There is one opponent at a time, each with a new account. On the loop only.
class Opponents {
 public:
  /// Ends the last opponent, and starts one from that start record; none for an empty text.
  using Replace = std::function<void(const std::string& startRecord)>;

  explicit Opponents(Servers& servers) : m_servers(servers), m_rooms(servers.Shared<Rooms>()) {}

  void Watch(Replace replace);

 private:
  void Look();
  const Room* RoomWithLonePlayer() const;
  std::optional<Place> OpponentsPlace() const { return m_opponent ? m_rooms.PlaceOf(*m_opponent) : std::nullopt; }
  void Dismiss();
  void Call(const Room& room);

  Servers& m_servers;
  Rooms& m_rooms;
  Replace m_replace;
  Timer m_nextLook;
  int m_called = 0;
  const Account* m_opponent = nullptr;
  const Room* m_room = nullptr;  ///< The opponent's.
  double m_keptUntil = 0;        ///< Till then it may be away from a full table: starting, or changing tables.
};

}  // namespace standins

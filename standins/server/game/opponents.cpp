/*
 * Looks through the rooms every quarter of a second, as Look sets its own timer again, and calls,
 * keeps or dismisses the opponent. While its table is full, nothing else is looked at. m_keptUntil
 * gives it time: 30 seconds after a call, and 3 seconds after the last look that found its table
 * full. A lone player in another room cuts that time short, while one in the same room waits until
 * it is over.
 */
#include "standins/server/game/opponents.h"

#include "engine/core/clock.h"
#include "standins/server/start_records.h"

namespace standins {
namespace {

constexpr double kLookSeconds = 0.25, kSecondsToStart = 30, kSecondsToChangeTable = 3;
constexpr int64_t kStakesInPurse = 40;
constexpr std::pair<const char*, bool> kNames[] = {{"Nadia", true}, {"Tomas", false}, {"Yuki", true}, {"Omar", false}};

}  // namespace

void Opponents::Watch(Replace replace) {
  m_replace = std::move(replace);
  Look();
}

void Opponents::Look() {
  m_nextLook = m_servers.loop.After(kLookSeconds, [this] { Look(); });
  const auto place = OpponentsPlace();
  if (place && place->table->PlayerCount() == Table::kSeats) {
    m_keptUntil = Clock::Real() + kSecondsToChangeTable;
    return;
  }
  const bool isOverdue = Clock::Real() > m_keptUntil;
  if (const Room* room = RoomWithLonePlayer()) {
    if (room != m_room || isOverdue) Call(*room);
  } else if (m_opponent && isOverdue) {
    Dismiss();
    m_replace({});
  }
}

const Room* Opponents::RoomWithLonePlayer() const {
  const auto isLone = [this](const std::shared_ptr<Table>& table) {
    // Leaves out the table where the opponent itself is the one who waits.
    return table->IsPublic() && table->PlayerCount() == 1 && !(m_opponent && table->SeatOf(*m_opponent));
  };
  for (const Room& room : m_rooms.All()) {
    if (std::ranges::any_of(room.tables, isLone)) return &room;
  }
  return nullptr;
}

// Its process takes a moment to end, in which it would pass for somebody who waits.
void Opponents::Dismiss() {
  if (const auto place = OpponentsPlace()) place->table->Leave(place->seat, framework::LeaveState::Left);
  m_opponent = nullptr;
  m_room = nullptr;
}

void Opponents::Call(const Room& room) {
  Dismiss();
  // The names take turns: the fifth call is Nadia again.
  const auto& [nickname, female] = kNames[m_called++ % std::size(kNames)];
  Account& account = m_servers.Shared<Accounts>().Create(nickname, female);
  // At a stake of 1000 it brings 40,000 coins.
  account.coins = room.rules.stake * kStakesInPurse;
  m_opponent = &account;
  m_room = &room;
  m_keptUntil = Clock::Real() + kSecondsToStart;
  m_replace(StartRecord(m_servers, account, room, room.gameId));
}

}  // namespace standins

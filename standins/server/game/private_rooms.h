// Private rooms: a table that its owner opens with a rule text, that friends join by its code, and that closes in time.
#pragma once

#include "standins/server/game/rooms.h"
#include "standins/server/servers.h"

namespace standins {

/// Codes count up from here, so that a demo's guest knows the code beforehand.
inline constexpr int kFirstRoomCode = 360'801;
/// Classic, for 500 coins, for 30 minutes, free of charge.
inline constexpr const char* kDemoRoomRules = "1,500,30,0,0,0";

void AddPrivateRooms(Servers& servers);

}  // namespace standins

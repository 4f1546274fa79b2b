// What a host app would know once its user has logged in, as the start record that it hands to the module.
#pragma once

#include "engine/io/files.h"
#include "standins/server/servers.h"

namespace standins {

struct Account;
struct Room;

/// The game id that opens the billiards lobby.
inline constexpr int kLobby = 1000;
inline constexpr int kSlotGame = 1111;

/// On the loop only.
std::string StartRecord(Servers& servers, const Account& account, const Room& room, int gameId);
/// JSON that leads an account to the first room of a game. It holds the token. For a private room, the first
/// demo account opens one, and any other joins the first that was opened.
std::string StartRecord(Servers& servers, int userId, int gameId);

/// The lobby's, from an app that sells through the store.
std::string StoreStartRecord(Servers& servers, int userId);

/// "store_1.json", and "<game>_<n>.json" for lobby, eightball, private, snooker and slot, and for the demo accounts
/// from 1.
void WriteStartRecords(Servers& servers, const Path& folder);

/// "demo_login.txt": what to type into the login screens as the first demo account.
void WriteDemoLogin(Servers& servers, const Path& folder);

}  // namespace standins

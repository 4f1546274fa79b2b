// What a host app would know once its user has logged in, as the start record that it hands to the module.
#pragma once

#include "engine/io/files.h"
#include "standins/server/servers.h"

namespace standins {

/// JSON that leads an account to the first room of a game. It holds the token. For a private room, the first
/// demo account opens one, and any other joins the first that was opened.
std::string StartRecord(Servers& servers, int userId, int gameId);

/// "<game>_<n>.json" for eightball, private and snooker, and for the demo accounts from 1.
void WriteStartRecords(Servers& servers, const Path& folder);

}  // namespace standins

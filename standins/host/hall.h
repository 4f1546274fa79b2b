// What the phone's app does when the module hands back: it shows its own hall, from which the player opens the module
// again. The desktop has none, so a match leads to the billiards lobby in its place.
#pragma once

#include "standins/host/prelude.h"

namespace standins {

/// The game id that opens the billiards lobby.
inline constexpr int kLobbyGameId = 1000;

/// The start record that opens the lobby after a match, with the balances that the return record brought; nothing when
/// that record asks for the login again. Throws Error when either is not a JSON object.
std::optional<std::string> LobbyStartRecord(std::string_view startRecord, std::string_view returnRecord);

/// Whether the module was in a match when it handed back; only then does the lobby follow.
bool IsMatchScene(std::string_view scene);

}  // namespace standins

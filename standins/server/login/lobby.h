// What the login server tells a lobby: rooms and their servers, online counts, statistics, proxies and relief.
#pragma once

#include "standins/server/accounts.h"

namespace standins {

/// Relief is for whoever has fewer coins.
inline constexpr int kReliefBelow = 1000;
inline constexpr int kReliefCoins = 2000;

/// The account that a request's header names. Throws Refusal unless the token is its own.
Account& Requester(Servers& servers, const SignedRequest& request);

void AddLobby(Servers& servers);

}  // namespace standins

// Fault switches as the command line spells them.
#pragma once

#include "standins/server/servers.h"

namespace standins {

inline constexpr char kFaultHelp[] =
    "SERVER:FAULT, any number of times\n"
    "  game: refuse, stall, drop, split, junk\n"
    "  session: refuse=CODE, kick=RESULT, redirect=PORT, slot=COINS\n"
    "  login, backup, web, dns, content: stall, drop, split, junk, status=N\n"
    "  login, web: result=N\n"
    "  shop: order=RESULT, relay=STATUS, delay\n"
    "  files: missing, blank, fail-once, stall, stall-after=BYTES, corrupt, throttle=BYTES_A_SECOND,\n"
    "         only=PART_OF_PATH, after=REQUESTS (spares the first so many for each path)";

/// Sets exactly these faults, each like "game:split" or "login:status=500". Throws Error for one that it does not know.
void SetFaults(Servers& servers, const std::vector<std::string>& switches);

}  // namespace standins

// How a client without a host app signs in: configuration, version check, guests, passwords and the profile.
#pragma once

#include "standins/server/servers.h"

namespace standins {

void AddSignIn(Servers& servers);

}  // namespace standins

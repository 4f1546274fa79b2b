// The demo accounts' portraits, painted from a few ellipses so that no picture has to be stored.
#pragma once

#include "standins/server/servers.h"

namespace standins {

std::string AvatarUrl(const Servers& servers, int userId);

/// Serves "/avatars/<user id>.png" on the content server.
void AddAvatars(Servers& servers);

}  // namespace standins

// The object store: one bucket on the web server, in memory. Anybody may read; writing and deleting are signed.
#pragma once

#include "standins/server/servers.h"

namespace standins {

inline constexpr char kBucket[] = "pictures";

void AddBucket(Servers& servers);

}  // namespace standins

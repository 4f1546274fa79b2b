// The other end of the scripts' native bridge, and the user's answers to the system's prompts.
#pragma once

#include "engine/host/host.h"
#include "standins/host/prelude.h"

namespace standins {

/// Each number is the one that its notice carries.
struct NativeAnswers {
  enum class Link { None = -1, Cellular = 0, Wifi = 1 };
  enum class Install { Denied = 0, Granted = 1 };
  enum class StoreUpdate { Error = 0, Done = 1, Cancelled = 2 };

  Link network = Link::Wifi;
  Install install = Install::Granted;
  StoreUpdate storeUpdate = StoreUpdate::Done;
  PermissionAnswer permissions = PermissionAnswer::Granted;
};

/// For as long as the running engine lasts. A new app is downloaded, for the sake of its progress, and then dropped.
void ProvideNativeSide(const NativeAnswers& answers);

}  // namespace standins

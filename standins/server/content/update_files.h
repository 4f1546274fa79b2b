// What the content server says about updates, beside the catalogs: the settings file, release notes and a new app.
#pragma once

#include "standins/server/servers.h"

namespace standins {

struct UpdateOffer {
  enum class App { None, Optional, Forced };

  App app = App::None;  ///< Version 2.1, for the app's version 1.
  bool forceContent = false;
};

/// The new app is a file of zeros, and also stands for its page in a store.
void PublishUpdateFiles(Servers& servers, const UpdateOffer& offer);

}  // namespace standins

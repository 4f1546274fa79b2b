/*
 * Installs the client context and then connects the shot services, two steps that Wire also takes.
 */
#include "module/services.h"

#include "framework/state/client_context.h"
#include "games/shared/shot_services.h"

namespace module {

void ConnectServices() {
  framework::InstallClientContext();
  games::shared::ConnectShotServices();
}

}  // namespace module

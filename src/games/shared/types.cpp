#include "games/shared/types.h"

#include "games/shared/draw_test_trace.h"
#include "games/shared/panels/set_layer.h"
#include "games/shared/panels/toggle_ex.h"
#include "games/shared/sound_manage.h"

namespace games::shared {

void RegisterSharedTypes() {
  Register<DrawTestTrace>("DrawTestTrace");
  Register<BLD_SoundManage>("BLD_SoundManage");
  Register<BLD_SetLayer>("BLD_SetLayer");
  Register<BLD_Toggle_Ex>("BLD_Toggle_Ex");
}

}  // namespace games::shared

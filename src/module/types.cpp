#include "module/types.h"

#include "engine/render/render_types.h"

namespace module {

void RegisterTypes() { engine::RegisterRenderTypes(); }

}  // namespace module

/*
 * Calls the registration function of each folder in a fixed order, from the engine's parts up to
 * the launcher and the tools. Module's constructor runs it before Wire, and so before a scene is
 * loaded. A new folder needs its include and its call here.
 */
#include "module/types.h"

#include "content/types.h"
#include "engine/anim/types.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/canvas/canvas_types.h"
#include "engine/io/web_request.h"
#include "engine/render/render_types.h"
#include "engine/scene/engine.h"
#include "framework/types.h"
#include "games/types.h"
#include "launcher/types.h"
#include "lobby/types.h"
#include "lua/types.h"
#include "media/types.h"
#include "net/types.h"
#include "physics/register_types.h"
#include "platform/types.h"
#include "tools/tools.h"
#include "ui/types.h"

namespace module {

// Lower folders first, since a base is registered before what derives from it.
void RegisterTypes() {
  engine::RegisterSceneTypes();
  engine::RegisterIoTypes();
  engine::RegisterAssetTypes();
  engine::RegisterRenderTypes();
  engine::RegisterAudioTypes();
  engine::RegisterCanvasTypes();
  engine::RegisterAnimTypes();
  net::RegisterNetTypes();
  // Must stay above media, whose managers derive from the framework's Singleton and
  // SingletonObject.
  framework::RegisterFrameworkTypes();
  physics::RegisterPhysicsTypes();
  games::RegisterGameTypes();
  // Lua's types come before those of media, whose voice managers take a LuaBehaviour in Init.
  lua::RegisterLuaTypes();
  content::RegisterContentTypes();
  platform::RegisterPlatformTypes();
  media::RegisterMediaTypes();
  ui::RegisterUiTypes();
  lobby::RegisterLobbyTypes();
  launcher::RegisterLauncherTypes();
  tools::RegisterToolTypes();
}

}  // namespace module

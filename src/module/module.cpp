/*
 * Brings up the whole program: the constructor registers the types and connects the folders, Start
 * loads a scene, and the host then runs frames. The connections are callbacks and services, so
 * lower folders reach higher ones without including them.
 */
#include "module/module.h"

#include "content/settings/app_settings.h"
#include "engine/assets/catalogs.h"
#include "framework/config/globe_text.h"
#include "framework/settings/language_factory.h"
#include "framework/start/start_services.h"
#include "framework/state/client_context.h"
#include "games/shared/loading_layer.h"
#include "games/shared/shot_services.h"
#include "media/pictures/slider_renderer.h"
#include "module/slot_game_table.h"
#include "module/types.h"
#include "tools/tools.h"
#include "ui/windows/window_manager.h"

namespace module {

using namespace engine;

void Wire() {
  framework::InstallClientContext();
  games::shared::ConnectShotServices();
  tools::ConnectTools();
  Service<media::WindowCameraSource>().find = [] {
    // Looked up at each call, since the window manager may not exist yet; the answer is then null.
    const auto windows = ui::WindowManager::Instance();
    return windows ? windows->windowCamera : nullptr;
  };
  framework::StartServices::Get().findSlotGameScene = [](int gameId) {
    // The content address is read when a game is asked for, not when this is wired.
    return FindSlotGameScene(gameId, content::AppSettings::GetCurCDN());
  };
  // Each match scene shows the loading screen while its labels load, and reads the base texts of its language.
  framework::StartServices::Get().addressesOutsideLabels = {
      games::shared::BLD_LoadingLayer::kAddress,
      framework::GlobeText::BaseTextAddress(static_cast<int>(framework::Language::CHINESE)),
      framework::GlobeText::BaseTextAddress(static_cast<int>(framework::Language::ENGLISH))};
}

Module::Module() {
  // The member m_engine is built before this body runs, so registration and wiring find an engine.
  RegisterTypes();
  Wire();
}

void Module::Start(const std::string& scene) {
  // A built-in scene wins over a packaged one whose address is the same.
  auto found = Assets::BuiltIn<Template>(scene);
  if (!found) found = Catalogs::LoadNow<Template>(scene);
  if (!found) throw Error("there is no scene \"{}\"", scene);
  Scenes::LoadNow(*found);
}

void Module::SetInBackground(bool inBackground) {
  // Repeating the current state does nothing. The first state is false, so an initial call with
  // false has no effect either.
  if (std::exchange(m_inBackground, inBackground) == inBackground) return;
  Engine::SetFocus(!inBackground);
  Engine::SetPaused(inBackground);
}

}  // namespace module

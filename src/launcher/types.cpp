/*
 * Makes the launcher's start and update types known by name, through one entry point that runs the
 * start group and then the update group. Within each group the enum comes first, and a base such
 * as StagePanel or HUr goes ahead of the types derived from it.
 */
#include "launcher/types.h"

#include "launcher/start/game_starter.h"
#include "launcher/start/start_panels.h"
#include "launcher/start/start_tips.h"
#include "launcher/update/confirm_update_window.h"
#include "launcher/update/download_apk_window.h"
#include "launcher/update/gui_hur.h"

namespace launcher {
namespace {

void RegisterStart() {
  using enum GameStarter::EStartStage;
  RegisterEnum<GameStarter::EStartStage>("EStartStage", {{"Invalid", Invalid}, {"HU", HU}, {"InitEnv", InitEnv}});
  Register<GameStarter>("GameStarter");
  // RegisterDerived also names the base, which StagePanel and HUr below fill with a type
  // registered just before.
  RegisterDerived<DebugGameStarter, Component>("DebugGameStarter");
  Register<InitTipsPlayer>("InitTipsPlayer");
  Register<UIInitTips>("UIInitTips");
  Register<StagePanel>("StagePanel");
  RegisterDerived<UIInitLoading, StagePanel>("UIInitLoading");
  RegisterDerived<UIHUInfo, StagePanel>("UIHUInfo");
}

void RegisterUpdate() {
  using enum HUr::EConfirmUpdate;
  RegisterEnum<HUr::EConfirmUpdate>("EConfirmUpdate", {{"None", None}, {"Yes", Yes}, {"Skip", Skip}, {"Force", Force}});
  Register<HUr>("HUr");
  RegisterDerived<GUIHUr, HUr>("GUIHUr");
  Register<UIConfirmUpdateWindow>("UIConfirmUpdateWindow");
  Register<UIDownloadApkWindow>("UIDownloadApkWindow");
}

}  // namespace

void RegisterLauncherTypes() {
  RegisterStart();
  RegisterUpdate();
}

}  // namespace launcher

/*
 * Runs the start as a chain: OnFirstFrame clears what an earlier start left and creates the Lua
 * manager, StartGameAsync prepares the file system, InitDefaultAndAttachDLC sets up the content,
 * and OnClassLoaded activates levelStarter. Each link starts the next only on success. Along the
 * way mStage selects the visible panel and the noticer collects the progress. A failure ends in
 * ShowStartFailure, and content that was put back leads to ReloadScene.
 */
#include "launcher/start/game_starter.h"

#include "content/packages/file_system.h"
#include "content/settings/init_lang_util.h"
#include "engine/assets/catalogs.h"
#include "engine/canvas/canvas.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/panels/msg_box_panel.h"
#include "lua/classes/class_lua_global.h"
#include "lua/socket/tcp.h"
#include "media/sound/sound_manager.h"
#include "platform/native/game_settings.h"
#include "platform/native/native_variants.h"
#include "ui/windows/window_manager.h"

namespace launcher {
namespace {

using content::FileSystem;

constexpr float kSetUpDelay = 0.01f;
constexpr char kStartFailure[] = "Something wrong happened\nCheck the error detail!\n[Err A4]";

template <class T>
void DestroyObjectOf() {
  // Destroyed at once rather than later, so that the old instance is gone before a new one is
  // created in the same call.
  if (const Ref<T> earlier = T::Get()) earlier->GetObject().DestroyNow();
}

template <class T>
void InitSingletion(std::string name) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(name));
  // The object outlives a change of scene, so after ReloadScene the next start finds it again and
  // has to destroy it first.
  object->KeepAcrossScenes();
  object->Add<T>();
}

}  // namespace

void GameStarter::OnFirstFrame() {
  Log::Info("Game Start");
  platform::ApplyGameSettings(*this);
  // Must come before the new manager is created, or it would destroy that one.
  DestroyGlobals();
  InitSingletion<lua::Manager>("Manager");
  platform::AndroidNativeHelper::CreateAnew();
  StartGameAsync();
}

void GameStarter::DestroyGlobals() {
  DestroyObjectOf<lua::Manager>();
  DestroyObjectOf<media::SoundManager>();
  lua::ClassLuaGlobal::Delete();
}

// The three traces below are errors so that they show at every log level.

Task<> GameStarter::StartGameAsync() {
  Log::Error("StartGameAsync");
  mStage = EStartStage::InitEnv;
  SendReport();
  // OnFirstFrame does not await this task, so an error has to be handled here to reach the player.
  try {
    co_await FileSystem::Get().Init();
  } catch (const std::exception& error) {
    ShowStartFailure(error.what());
    co_return;
  }
  HideSplashScreen();
  SetInitProgress(kRegistry, 1);
  co_await RealSeconds(kSetUpDelay);
  SendReport();
  InitDefaultAndAttachDLC();
}

Task<> GameStarter::InitDefaultAndAttachDLC() {
  Log::Error("InitDefaultAndAttachDLC");
  mStage = EStartStage::InitEnv;
  // Each finished step adds a fifth: with kRegistry done this makes 0.4, as long as kHotUpdate is
  // still 0.
  SetInitProgress(kSetUpBegun, 1);
  // Handlers are tried in order, so ContentPutBack comes first and leads to a reload, not to the
  // error box.
  try {
    co_await FileSystem::Get().SetUpDefaultDLCEnv();
    co_await FileSystem::Get().SetUpAttachDLCEnv();
  } catch (const content::ContentPutBack&) {
    // The content before the update that broke the scripts is back; a new start takes it up and may fetch a mended one.
    ReloadScene();
    // Without this return the start would go on to hand over in the scene that is being replaced.
    co_return;
  } catch (const std::exception& error) {
    ShowStartFailure(error.what());
    co_return;
  }
  SetInitProgress(kSetUpDone, 1);
  StartRoutine(OnClassLoaded());
}

void GameStarter::ShowStartFailure(const std::string& detail) {
  Log::Error("The start failed: {}", detail);
  // No panel stands for Invalid, so both start bars disappear behind the message.
  mStage = EStartStage::Invalid;
  // Keeps its own copy of the text, since the button calls it long after the exception that the
  // reference came from is gone.
  const auto leave = [detail] { framework::AppBackCocosManager::QuitGame_ErrMsgOnly(kStartFailure, detail); };
  const auto box = Assets::BuiltIn<Template>("Prefabs/MsgBoxPanel");
  const Ref<Canvas> canvas = GetObject().GetInChildren<Canvas>();
  // With nothing to show the message on, the app is left at once.
  if (!box || !canvas) return leave();
  const Ref<SceneObject> panel = box->Instantiate(Ref(&canvas->GetObject()));
  panel->Get<framework::MsgBoxPanel>()->Show(kStartFailure, framework::MsgBoxType::MESSAGE_WORNING, leave);
}

Routine GameStarter::OnClassLoaded() {
  Log::Error("OnClassLoaded");
  co_await EndOfFrame();
  SetInitProgress(kHandedOver, 1);
  levelStarter->SetActive(true);
}

std::string GameStarter::GetLoadTip() const { return content::InitLangUtil::GetLoadingTip(); }

void GameStarter::SetUpUI() {
  if (!ui::WindowManager::Get()) FileSystem::Get().LoadInstanceComponent<ui::WindowManager>("Prefab/WindowCanvas");
}

void GameStarter::ReloadScene() {
  // Unloading comes first, so that the scene is then loaded from the current content. A built-in
  // scene takes precedence over one from the catalogs.
  FileSystem::Get().UnloadAll();
  Assets::UnloadUnused();
  auto scene = Assets::BuiltIn<Template>(Scenes::FirstName());
  if (!scene) scene = Catalogs::LoadNow<Template>(Scenes::FirstName());
  if (!scene) throw Error("There is no scene \"{}\" to start over from", Scenes::FirstName());
  Scenes::Load(scene);
}

void GameStarter::DebugStartGameAsync() { GetObject().Add<DebugGameStarter>(); }

void GameStarter::Describe(Type<GameStarter>& type) {
  using Self = GameStarter;
  DescribeSingleton(type)
      .Field("levelStarter", &Self::levelStarter)
      .Field("mReportCode", &Self::mReportCode)
      .Method("GetStage", &Self::GetStage)
      .Method("SetStage", &Self::SetStage)
      .Method("GetLoadPercent", &Self::GetLoadPercent)
      .Method("GetLoadTip", &Self::GetLoadTip)
      .Method("SetInitProgress", &Self::SetInitProgress)
      .Method("SetUpUI", &Self::SetUpUI)
      .Method("ReloadScene", &Self::ReloadScene)
      .Method("DestroyGlobals", &Self::DestroyGlobals)
      .Method("DebugStartGameAsync", &Self::DebugStartGameAsync)
      .Method("HideSplashScreen", &Self::HideSplashScreen)
      .Method("SendReport", &Self::SendReport);
}

}  // namespace launcher

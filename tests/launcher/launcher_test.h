// The start of scripted content, between the stand-in servers and the desktop's native side.
#pragma once

#include "content/settings/app_settings.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "launcher/start/game_starter.h"
#include "launcher/update/confirm_update_window.h"
#include "standins/host/native_side.h"
#include "standins/server/content/content_files.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/script_test.h"
#include "ui/windows/window_manager.h"

namespace launcher {

class LauncherTest : public support::ScriptTest {
 protected:
  LauncherTest() { Files().Serve(Folders::Packaged()); }

  // Reaches through servers, so it must not be called once a test has reset them.
  standins::ContentFiles& Files() { return servers->Shared<standins::ContentFiles>(); }

  /// A new run of the app, on the same data folder.
  void Launch(const content::KeyValues& settings = {}, const std::string& language = "EN") {
    // The restart comes first and the scene last: deployment, settings, language and native
    // functions have to be in place before the launcher's first scene looks at them.
    RestartEngine();
    Deployment::Set("cdn", cdn);
    Deployment::Set("officialLink", "https://billiards.example/get");
    for (const auto& [key, value] : settings) content::AppSettings::GetSettingDic()[key] = value;
    content::AppSettings::SetLanguage(language);
    standins::ProvideNativeSide(answers);
    Host::Provide("com.base.AndroidApi", "OpenBrowser", [this](Arguments arguments) {
      opened.push_back(FromValue<std::string>(arguments[0]));
      return Value();
    });
    Scenes::LoadNow(*Assets::BuiltIn<Template>("ScriptGallery"));
  }

  [[nodiscard]] bool Await(const std::function<bool()>& condition) { return AwaitOutside(condition, kFrameSeconds); }
  // Gives false while there is no window manager, so it can be polled right after a launch.
  static bool IsShowing(const std::string& window) {
    return ui::WindowManager::Get() && ui::WindowManager::Get()->IsActiveWindow(window);
  }
  [[nodiscard]] bool ReachesContent() {
    return Await([] { return IsShowing("GalleryWindow"); });
  }

  /// Waits until the prompt offers that button, and gives the message.
  std::string AwaitPrompt(const std::string& button) {
    // The window is checked before its button, because Prompt goes through the window's instance.
    EXPECT_TRUE(Await([&] { return IsShowing("UIConfirmUpdateWindow") && Prompt(button)->IsActive(); })) << button;
    RunFor(0.5);
    return Prompt("View/Content/Message")->Get<Text>()->GetText();
  }
  static Target Prompt(const std::string& part) { return UIConfirmUpdateWindow::Get()->At("Panel/Body/" + part); }

  void Screenshot(const std::string& name) {
    if (!Graphics::IsOpen()) Graphics::Open();
    RunFrame();
    support::SaveScreenshot(Graphics::Capture(), "launcher_" + name);
  }

  std::optional<standins::Servers> servers{std::in_place};
  // Declared after servers because its initial value comes from them. It is a copy, so Launch can
  // still set the address after a test has reset the servers.
  const std::string cdn = Files().Address();
  standins::NativeAnswers answers;
  std::vector<std::string> opened;  ///< Pages.
};

}  // namespace launcher

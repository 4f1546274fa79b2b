/*
 * Connects the developer tools to the rest of the program. RegisterToolTypes makes their types
 * known, and ConnectTools hands out callbacks, which create the tools later, when a console is
 * asked for or a match scene has loaded.
 */
#include "tools/tools.h"

#include "framework/config/agent_profiles.h"
#include "framework/start/start_services.h"
#include "games/match/flow/match_scene.h"
#include "tools/console_window.h"
#include "tools/debug_console.h"
#include "tools/harnesses.h"
#include "tools/outlines.h"
#include "tools/test_script.h"

namespace tools {
namespace {

using framework::ConsoleUse;

void SetConsole(SceneObject& object, ConsoleUse use) {
  if (use != ConsoleUse::None) {
    object.GetOrAdd<DebugConsole>()->IsShowOnScreen = use == ConsoleUse::OnScreen;
  } else if (const auto console = object.Get<DebugConsole>()) {
    console->Destroy();
  }
}

void EquipMatch(const std::string& /*sceneName*/) {
  const auto scene = games::match::MatchScene::Instance();
  // This runs for loaded scenes of whatever kind, so those without a match leave here. The profile
  // test is the one TestScript::OnCreate makes.
  if (!scene || !framework::AgentProfiles::IsTest()) return;
  Assets::BuiltIn<Template>("tools/console_window")->Instantiate();
  Assets::BuiltIn<Template>("tools/test_panel")->Instantiate()->Get<TestScript>()->m_cameraController =
      scene->Get<games::match::CameraRig>();
}

}  // namespace

void RegisterToolTypes() {
  Register<DebugConsole>("DebugConsole");
  RegisterConsoleWindowTypes();
  Register<TestScript>("TestScript");
  RegisterHarnessTypes();
  RegisterOutlineTypes();
}

void ConnectTools() {
  framework::StartServices::Get().setConsole = SetConsole;
  // Looked up at each call, so a panel made later is found too.
  Service<physics::ShotServices>().FindTestPanel = [] { return TestScript::Instance().Get(); };
  Scenes::Loaded().Add(Owner::Nobody(), EquipMatch);
}

}  // namespace tools

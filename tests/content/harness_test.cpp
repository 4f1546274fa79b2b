#include "engine/assets/assets.h"
#include "engine/canvas/text/text.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "module/types.h"
#include "standins/server/content/content_files.h"
#include "tests/drawing/drawing_test.h"

namespace content {
namespace {

using namespace engine;
using namespace testing;
using Harness = support::DrawingTest;

TEST_F(Harness, TakesTheSlotPackageFromRegistrationToItsScene) {
  module::RegisterTypes();
  standins::Servers servers({.contentFolder = Folders::Packaged()});
  const support::TempFolder folder;
  Deployment::Load(servers.WriteDeployment(folder / "deployment"));

  Scenes::LoadNow(*Assets::BuiltIn<Template>("TestDLC"));
  ASSERT_TRUE(AwaitOutside([] { return Scenes::ActiveName() == "SlotScene"; }, kFrameSeconds));
  RunFrames(2);
  EXPECT_THAT(TakeLogged(LogLevel::Info),
              IsSupersetOf({StartsWith("percent: 1"), StartsWith(" SlotReels:  ---@class"), StartsWith("MainCatalog"),
                            StartsWith("LoadSceneSucceed path: Slot-SceneStreamed/SlotScene")}));
  EXPECT_EQ(servers.content.Requests().at(0).path, "/update/1.1.0.0/Slot/catalog_Android_1_Slot.hash");

  const auto message = [] { return Scenes::Find("Message")->Get<Text>()->GetText(); };
  Click(Scenes::Find("Spin"));
  EXPECT_EQ(message(), "Good luck!");
  RunFor(3);
  EXPECT_THAT(message(), AnyOf("You win!", "Try again"));
  Screenshot("slot_scene");
}

}  // namespace
}  // namespace content

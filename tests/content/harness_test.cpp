/*
 * Drives a slot package to its scene twice. The first run instantiates the built-in TestDLC
 * template against the packaged content folder, then spins once. The second adds a bare TestDLC
 * component while a server offers a changed script. Both wait for SlotScene to become active, then
 * judge the run by the requests the server received, along with logs and screen text in one and a
 * Lua global in the other.
 */
#include "content/packages/test_dlc.h"
#include "engine/assets/assets.h"
#include "engine/canvas/text/text.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "module/types.h"
#include "standins/server/content/content_files.h"
#include "tests/content/package_fixture.h"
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
  // The outcome is not fixed, so either closing text passes; what matters is that "Good luck!" has
  // been replaced three seconds after the click.
  RunFor(3);
  EXPECT_THAT(message(), AnyOf("You win!", "Try again"));
  Screenshot("slot_scene");
}

/// Before the registry is set up, as a developer starts it, against a server whose "Slot" is a later one.
class SlotHarness : public PackageTest {
 protected:
  SlotHarness() {
    // The members already exist when this body runs, so the servers hold the folder's path before
    // anything is packed into it.
    content.PackInto(later / "content", {{"slot/Lua/script.lua", "Slot = 'updated'"}});
    Deployment::Set("cdn", servers.Shared<standins::ContentFiles>().Address());
  }

  // Must stay above servers, whose initialiser uses this path; it also outlives them on
  // destruction.
  support::TempFolder later;
  standins::Servers servers{{.contentFolder = later / "content"}};
};

TEST_F(SlotHarness, DownloadsTheLaterSlotAndRunsItsScripts) {
  SceneObject::Create("Harness")->Add<TestDLC>();
  ASSERT_TRUE(AwaitOutside([] { return Scenes::ActiveName() == "SlotScene"; }, kFrameSeconds));
  EXPECT_EQ(Lua("return Slot"), engine::Value("updated"));
  std::vector<std::string> bundles;
  for (const auto& request : servers.content.Requests()) {
    if (request.path.ends_with(".bundle")) bundles.push_back(request.path);
  }
  // Exactly one bundle may be fetched, because the Lua script is all that was changed.
  EXPECT_THAT(bundles, ElementsAre(StartsWith("/update/1.1.0.0/Default/slot_Lua_")));
}

}  // namespace
}  // namespace content

#include "content/packages/file_system.h"
#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "framework/host/platform_api.h"
#include "framework/panels/msg_box_panel.h"
#include "standins/server/content/update_files.h"
#include "tests/launcher/launcher_test.h"
#include "tests/processes/process.h"
#include "ui/widgets/progress_bar.h"

namespace launcher {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The server has the module's own content, packed again with a script and a picture changed, and 1 MB more.
class ContentUpdate : public LauncherTest {
 protected:
  // Works on copies of the assets and of the pack cache in a temporary folder, so neither the
  // sources nor the build's cache changes. The last line replaces what the LauncherTest
  // constructor served.
  void SetUp() override {
    const Path build = Folders::Packaged() / "..", assets = later / "assets";
    fs::copy(ASSETS_FOLDER, assets, fs::copy_options::recursive);
    fs::copy(build / "pack_cache", later / "cache", fs::copy_options::recursive);
    WriteTextFile(assets / "default/Lua/News.lua",
                  R"(News = FileSystem.Get():GetObjectAsset("banner", "Texture").width)");
    WriteTextFile(assets / "default/banner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="4"/>)");
    // Random bytes hardly compress. The hex text is 2 MiB long but carries 1 MiB of randomness, so
    // its bundle stays large enough to be stopped halfway.
    WriteTextFile(assets / "default/noise.txt", ToHex(SecureRandom(1 << 20)));
    Pack(later / "content");
    Files().Serve(later / "content");
  }

  void Pack(const Path& output) {
    const Path build = Folders::Packaged() / "..";
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // As for the build's own run of the packer.
    support::Process packer("billiards-pack", {later / "assets", output, "--key", build / "../content_signing.key",
                                               "--cache", later / "cache", "--stamp", PACKER_STAMP});
    ASSERT_EQ(packer.Wait(), 0);
  }

  /// The later version, with a class script that compiles, as the packer checks, and fails as it loads.
  void ServeBrokenScripts() {
    // The error stands on the second line of the script, which is why the tests look for
    // "Broken:2:". The file is removed after packing so that the shared assets are as before, and
    // the sound version in the content folder stays ready to be served again.
    WriteTextFile(later / "assets/default/Lua/Broken.txt", "---@class Broken\nerror('no players')\n");
    Pack(later / "broken");
    fs::remove(later / "assets/default/Lua/Broken.txt");
    Files().Serve(later / "broken");
  }

  // Compares by file name alone: a bundle whose name the package also has counts as unchanged, and
  // any other adds its whole size.
  int64_t ChangedBytes() const {
    int64_t bytes = 0;
    for (const auto& file : fs::directory_iterator(later / "content/Bundles")) {
      if (!FileExists(Folders::Packaged() / "Bundles" / file.path().filename())) bytes += file.file_size();
    }
    return bytes;
  }

  // A hidden bar counts as 0, so a wait for progress can begin before the download shows.
  static float Bar() {
    const Target bar = GameStarter::Get()->At("Screen/Canvas/Update/Bar");
    return bar->IsActive() ? bar->Get<ui::UIProgressBar>()->GetProgress() : 0;
  }
  /// Agrees to the update, half of whose large bundle arrives.
  void DownloadHalf() {
    // The stall touches bundles alone, so the smaller files around them still arrive. The bar then
    // has to rest between 0.45 and 0.55.
    Files().SetFaults({.only = ".bundle", .stall = true});
    Click(Prompt("Ok"));
    ASSERT_TRUE(Await([] { return Bar() > 0.45f; }));
    EXPECT_LT(Bar(), 0.55f);
  }
  void ExpectContent(const engine::Value& news) {
    ASSERT_TRUE(ReachesContent());
    EXPECT_EQ(Lua("return News"), news);
  }

  // The old scripts leave News unset, so kOld is the empty value. The new script reads the width
  // of the banner, 21 units, which makes 21 * 2 = 42; a right answer therefore needs both the new
  // script and the new picture.
  const engine::Value kOld, kNew = 42;  ///< The picture has two pixels to each unit.
  support::TempFolder later;
};

TEST_F(ContentUpdate, ThePromptShowsTheSizeTheBarMovesAndTheNewContentRuns) {
  Launch();
  EXPECT_THAT(AwaitPrompt("Ok"), HasSubstr(fmt::format("it takes {:.2f}MB", ChangedBytes() / 1048576.)));
  EXPECT_EQ(HUr::Get()->GetDownloadSize(), ChangedBytes());
  Screenshot("content_prompt");
  DownloadHalf();
  Screenshot("content_download");
  // Lifting the stall lets the same download run on to its end, without another prompt.
  Files().SetFaults({});
  ExpectContent(kNew);

  // With no server left, the second run can reach the new content only from what the first one
  // stored.
  servers.reset();
  Launch();
  ExpectContent(kNew);
}

TEST_F(ContentUpdate, EndedInMidDownloadTheOldContentStillRunsAndTheUpdateIsFinishedLater) {
  Launch();
  AwaitPrompt("Ok");
  DownloadHalf();

  // The new run cannot fetch the update now, so it has to start with the old content despite the
  // half-finished download.
  Files().SetFaults({.missing = true});
  Launch();
  ExpectContent(kOld);

  Files().SetFaults({});
  Launch({}, "AR");
  AwaitPrompt("Ok");
  Screenshot("content_prompt_arabic");
  Click(Prompt("Ok"));
  ExpectContent(kNew);
}

TEST_F(ContentUpdate, AFailedDownloadIsOfferedAgainAndMayBeSkipped) {
  Files().SetFaults({.only = ".bundle", .corrupt = true});
  Launch();
  AwaitPrompt("Ok");
  Click(Prompt("Ok"));
  ASSERT_TRUE(Await([] { return IsShowing("LightMsgWindow"); }));
  // Progress stands at 1 although the update has failed, so a full bar does not mean that the
  // content was taken.
  EXPECT_EQ(HUr::Get()->GetProgress(), 1);
  AwaitPrompt("Skip");
  Screenshot("content_failed");
  Click(Prompt("Skip"));
  ExpectContent(kOld);
}

TEST_F(ContentUpdate, AnUpdateThatBreaksTheScriptsIsPutBackAtOnceAndAMendedOneIsTakenLater) {
  ServeBrokenScripts();
  Launch();
  AwaitPrompt("Ok");
  Click(Prompt("Ok"));
  ExpectContent(kOld);
  EXPECT_THAT(TakeLogged(LogLevel::Error),
              IsSupersetOf<Matcher<std::string>>(
                  {HasSubstr("Broken:2: no players"),
                   Eq("The scripts of Default do not load, so the content before its last update is back")}));

  // The broken update is still being served, yet no prompt is answered here: the launch must reach
  // the old content by itself.
  Launch();
  ExpectContent(kOld);
  Files().Serve(later / "content");
  Launch();
  AwaitPrompt("Ok");
  Click(Prompt("Ok"));
  ExpectContent(kNew);
}

TEST_F(ContentUpdate, ScriptsThatDoNotLoadWithNoContentBeforeThemShowAMessageThatLeavesTheApp) {
  ServeBrokenScripts();
  Launch();
  AwaitPrompt("Ok");
  Click(Prompt("Ok"));
  ExpectContent(kOld);
  // Make the broken update, which the package's mirror still holds, the last whole one, with nothing before it.
  for (const auto& file : fs::directory_iterator(Folders::Cache() / "catalogs")) {
    if (!file.path().string().ends_with(".whole.json")) continue;
    fs::copy_file(content::DownloadableContent::GetDLCDir() / "Mirror/catalog_Android_1.json", file.path(),
                  fs::copy_options::overwrite_existing);
  }

  servers.reset();
  Launch();
  std::vector<std::string> returned;
  // Has to follow Launch, which restarts the engine and provides the native side anew.
  Host::Provide(framework::PlatformAPI_Android::g_strPackageName, "FinishActivity", [&](Arguments arguments) {
    returned.push_back(FromValue<std::string>(arguments[1]));
    return engine::Value();
  });
  const auto box = [] { return GameStarter::Get()->GetObject().GetInChildren<framework::MsgBoxPanel>(false); };
  ASSERT_TRUE(Await([&] { return GameStarter::Get() && box(); }));
  EXPECT_EQ(box()->Message(), "Something wrong happened\nCheck the error detail!\n[Err A4]");
  RunFrame();
  EXPECT_FALSE(GameStarter::Get()->At("Screen/Canvas/Loading/Bar")->IsActive());
  Screenshot("scripts_broken");
  Click(box()->At("Msg/Confirm"));
  ASSERT_THAT(returned, SizeIs(1));
  // The box shows just the code, while the text handed to the native side also carries the
  // script's own error.
  EXPECT_THAT(returned[0], AllOf(HasSubstr("[Err A4]"), HasSubstr("Broken:2: no players")));
}

TEST_F(ContentUpdate, TheVersionFileMayWithholdItOrForceIt) {
  Files().Publish("catalog_Android_1.ver.txt", "canUpdateVersion\t0");
  Launch();
  ExpectContent(kOld);

  standins::PublishUpdateFiles(*servers, {.forceContent = true});
  Launch();
  AwaitPrompt("Force");
  EXPECT_FALSE(Prompt("Skip")->IsActive());
  Click(Prompt("Force"));
  ExpectContent(kNew);
}

}  // namespace
}  // namespace launcher

#include "launcher/update/download_apk_window.h"
#include "platform/native/native_variants.h"
#include "standins/server/content/update_files.h"
#include "tests/launcher/launcher_test.h"

namespace launcher {
namespace {

using namespace testing;
using platform::NativeHelper;
using standins::NativeAnswers;
using enum standins::UpdateOffer::App;

class AppUpdate : public LauncherTest {
 protected:
  // The files are published before the launch, which reads them.
  void Offer(standins::UpdateOffer::App app, const std::string& channel, const std::string& language = "EN") {
    standins::PublishUpdateFiles(*servers, {.app = app});
    Launch({{"channel", channel}}, language);
  }

  void ExpectToGoNoFurther() {
    // The condition is false when first asked and true when asked again, so each round lets the
    // launcher go one step on. After 200 of them the content must still not be showing.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(Await([first = true]() mutable { return !std::exchange(first, false); }));
    EXPECT_FALSE(IsShowing("GalleryWindow"));
  }

  static engine::Ref<ui::UIProgressBar> AppBar() {
    return ui::WindowManager::Get()->FindWindow("UIDownloadApkWindow")->At<ui::UIProgressBar>("Panel/Body/Bar");
  }
  static std::string Figures() { return AppBar()->At<Text>("Figures")->GetText(); }
};

TEST_F(AppUpdate, TheSettingsFileDecides) {
  // A file has one key and value a line, parted by a tab. An unknown kind of tip or an unreadable
  // forced version is logged and the notice still appears, while a latest version too large for 32
  // bits brings none. A key given twice spoils the whole file, so even its forced update is
  // dropped.
  const struct {
    std::string file;
    bool forced, notice;
    // The beginning of the one error that is expected; empty where nothing may be logged.
    std::string error;
  } cases[] = {
      {"forceAppUpdate\t5", true, false},
      {"forceAppUpdate\t4\nlatestAppVersion\t262150", false, false},
      {"latestAppVersion\t327681\nupdateAppTipsType\t7", false, true},
      {"latestAppVersion\t327681\nupdateAppTipsType\tNever", false, false},
      {"latestAppVersion\t327681\nupdateAppTipsType\tOnWifi", false, false},
      {"latestAppVersion\t327681\nupdateAppTipsType\twifi", false, true, "upType错误:wifi"},
      {"forceAppUpdate\tfive\nlatestAppVersion\t327681", false, true, "remote错误five"},
      {"latestAppVersion\t99999999999", false, false, "newApppversion错误99999999999"},
      {"forceAppUpdate\t5\nforceAppUpdate\t5", false, false, "读取versionsetting错误"},
      {" ", false, false},
  };
  Deployment::Set("cdn", cdn);
  // The installed version: a forced 5 is above it and forces the update, a forced 4 is not.
  content::AppSettings::GetSettingDic()["appVersion"] = "4";
  // On a cellular link `OnWifi` gives no notice; the same file does so at the end, once the link
  // is Wifi.
  standins::ProvideNativeSide({.network = NativeAnswers::Link::Cellular});
  platform::AndroidNativeHelper::CreateAnew();
  const auto check = [&](const std::string& file) {
    Files().Publish("Android_settings.txt", file);
    // A new updater for each file, so that no answer is left from the file before.
    const auto updater = SceneObject::Create("Updater")->Add<HUr>();
    RunScript("wait(HUr.Get():CoCheckAppUpdate())");
    return updater;
  };
  for (const auto& [file, forced, notice, error] : cases) {
    const auto updater = check(file);
    EXPECT_EQ(updater->IsForceAppUpdate(), forced) << file;
    EXPECT_EQ(updater->IsNoticeNewApp(), notice) << file;
    const auto errors = TakeLogged(LogLevel::Error);
    // The bool counts as 0 or 1, so a second error would fail as well. `Each` accepts an empty
    // list, which is why the number is checked first.
    EXPECT_EQ(errors.size(), !error.empty()) << file;
    EXPECT_THAT(errors, Each(StartsWith(error)));
  }
  standins::ProvideNativeSide({.network = NativeAnswers::Link::Wifi});
  EXPECT_TRUE(check("latestAppVersion\t327681\nupdateAppTipsType\tOnWifi")->IsNoticeNewApp());
}

TEST_F(AppUpdate, AForcedOneTakesEachChannelsRouteAndTheOldAppGoesNoFurther) {
  for (const std::string channel : {"Google", "Official", "HM", "Apple"}) {
    SCOPED_TRACE(channel);
    // The four launches share one fixture, so what the channel before has opened must be
    // forgotten.
    opened.clear();
    Offer(Forced, channel);
    EXPECT_EQ(AwaitPrompt("UpdateApp"), "app vesion is out of date , please update.");
    EXPECT_FALSE(Prompt("Skip")->IsActive());
    if (channel == "Google") Screenshot("forced");
    Click(Prompt("UpdateApp"));
    ExpectToGoNoFurther();
    // Each check holds for one channel and must fail for the others: one address opened, the
    // download window, the store's own update. `Apple` does none of the three and still goes no
    // further.
    EXPECT_EQ(opened.size(), channel == "Google");
    EXPECT_EQ(IsShowing("UIDownloadApkWindow"), channel == "Official");
    EXPECT_EQ(NativeHelper::Get()->GetEHMUpdate() == NativeHelper::EHMUpdate::Done, channel == "HM");
  }
}

TEST_F(AppUpdate, AnOptionalOneMayBeSkippedAndAStoreLetsTheOldAppGoOn) {
  answers.storeUpdate = NativeAnswers::StoreUpdate::Cancelled;
  // `Google` has to come last. It alone opens an address and the list is not cleared, so the check
  // at the top of the loop covers the channels before it.
  for (const auto& [channel, button] :
       {std::pair{"Official", "Skip"}, {"HM", "Ok"}, {"Apple", "Ok"}, {"Google", "Ok"}}) {
    SCOPED_TRACE(channel);
    EXPECT_THAT(opened, IsEmpty());
    Offer(Optional, channel);
    EXPECT_THAT(AwaitPrompt(button), AllOf(StartsWith("New App 2.1 avaliable"), HasSubstr("A faster start")));
    // The pairs hold plain character pointers, so one side is made a string to compare the text
    // and not the addresses.
    if (channel == std::string("Google")) Screenshot("optional");
    Click(Prompt(button));
    ASSERT_TRUE(ReachesContent());
    EXPECT_EQ(NativeHelper::Get()->GetEHMUpdate() == NativeHelper::EHMUpdate::Cancle, channel == std::string("HM"));
  }
  EXPECT_THAT(opened, ElementsAre(EndsWith("/billiards.apk")));
}

TEST_F(AppUpdate, LongReleaseNotesScrollAndOpenAtTheTop) {
  Offer(Optional, "Google");
  // Comes after `Offer`, which publishes files of its own, and before the prompt is awaited.
  // Thirty empty lines make the text taller than its view.
  Files().Publish("release_notes.txt", std::string(30, '\n') + "The end");
  AwaitPrompt("Ok");
  const auto scroll = Prompt("Scroll")->Get<ScrollBar>();
  EXPECT_GT(Prompt("View/Content")->Get<RectTransform>()->Size().y, 900);
  EXPECT_NEAR(scroll->GetValue(), 1, 0.001f);
}

TEST_F(AppUpdate, WithThePermissionTheOfficialAppIsDownloaded) {
  // The server stops halfway through the app's file, so the download rests at 3 of 6 MB and can be
  // looked at.
  Files().SetFaults({.only = ".apk", .stall = true});
  Offer(Optional, "Official", "ZH");
  AwaitPrompt("Ok");
  Click(Prompt("Ok"));
  ASSERT_TRUE(Await([] { return IsShowing("UIDownloadApkWindow") && Figures().starts_with("3.00/6.00MB"); }));
  // The bar moves at the pace of the last two reports, which depend on how the bytes came; it stops at their half.
  ASSERT_TRUE(Await([] { return AppBar()->GetProgress() >= 0.499f; }));
  RunFor(1);
  EXPECT_NEAR(AppBar()->GetProgress(), 0.5f, 0.001f);
  Screenshot("app_download");

  // A second on, a quarter more; then a report at the same instant, one that goes backward and one without a total.
  const auto& report = NativeHelper::Get()->onDownloadProgressChange;
  // The total comes first, then what has arrived: 2 of 4 MB, the half at which the bar already
  // stands.
  report.Raise(4 << 20, 2 << 20);
  RunFrame(1);
  // The first report brings 1 MB in one second, hence 1,024 KB/s. The second moves the figures to
  // 4 MB but, with no time passed, leaves the speed; the third would go back and is ignored, as is
  // the one without a total.
  for (const int megabytes : {3, 4, 1}) report.Raise(4 << 20, megabytes << 20);
  report.Raise(0, 0);
  EXPECT_EQ(Figures(), "4.00/4.00MB(1,024.00KB/s)");
  // At a quarter a second the bar gets from 0.5 to 0.75, although the figures are already at the
  // end.
  RunFor(1);
  EXPECT_NEAR(AppBar()->GetProgress(), 0.75f, 0.01f);
  EXPECT_FALSE(IsShowing("GalleryWindow"));
}

TEST_F(AppUpdate, WithoutThePermissionThePromptPointsToTheWebSite) {
  answers.install = NativeAnswers::Install::Denied;
  Offer(Optional, "Official", "AR");
  AwaitPrompt("Ok");
  Screenshot("optional_arabic");
  Click(Prompt("Ok"));
  EXPECT_THAT(AwaitPrompt("NoPermission"), EndsWith("\nbilliards.example"));
  Screenshot("no_permission_arabic");
  Click(Prompt("NoPermission"));
  EXPECT_THAT(opened, ElementsAre("https://billiards.example/get"));
  // Closing the prompt gives up the update, and the old app goes on to its content.
  Click(Prompt("../Close"));
  EXPECT_TRUE(ReachesContent());
}

}  // namespace
}  // namespace launcher

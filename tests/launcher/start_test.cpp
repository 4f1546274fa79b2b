/*
 * Follows the launcher from its first scene to the content, and checks what a reload or a new run
 * keeps and drops. The first two tests go through Launch and wait for the content window; the
 * others call the language and tip code directly, with preferences set beforehand to pick the
 * case.
 */
#include "content/settings/init_lang_util.h"
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "launcher/start/start_tips.h"
#include "lua/socket/tcp.h"
#include "media/sound/sound_manager.h"
#include "platform/native/native_helper.h"
#include "tests/launcher/launcher_test.h"

namespace launcher {
namespace {

using namespace testing;
using content::InitLangUtil;
using Start = LauncherTest;

TEST_F(Start, TurnsTheScreenLoadsTheScriptsAndOpensTheContent) {
  Launch({}, "AR");
  Screen::SetSize(720, 1280);
  ASSERT_TRUE(Await([] { return GameStarter::Get()->GetLoadPercent() >= 0.8f; }));
  // The wait ends at the first value of at least 0.8, so this also shows that loading pauses at
  // 0.8 and does not jump past it.
  EXPECT_FLOAT_EQ(GameStarter::Get()->GetLoadPercent(), 0.8f);
  EXPECT_EQ(Screen::CurrentOrientation(), Orientation::LandscapeRight);
  Screenshot("loading_arabic");

  ASSERT_TRUE(ReachesContent());
  RestartEngine();
  EXPECT_THAT(ReadTextFile(Folders::Data() / "corvalelog.txt"), ContainsRegex("s Game Start\n.*s OnClassLoaded\n"));
}

TEST_F(Start, ASecondStartReplacesWhatTheFirstLeft) {
  Launch();
  ASSERT_TRUE(ReachesContent());
  // These references do not keep their components alive: each turns false once its component is
  // destroyed, which the loop below relies on.
  const engine::Ref<Component> earlier[] = {lua::Manager::Get(), media::SoundManager::Get(),
                                            platform::NativeHelper::Get()};
  Lua("leftOver = true GameStarter.Get():ReloadScene()");
  // Without this frame the wait could be met by the window that the first start left open.
  RunFrame();
  ASSERT_TRUE(ReachesContent());

  for (const auto& component : earlier) EXPECT_FALSE(component);
  EXPECT_TRUE(Lua("return leftOver").IsNil());
  EXPECT_TRUE(lua::Manager::Get());
  EXPECT_EQ(platform::NativeHelper::Get()->GetNetState(), platform::NativeHelper::ENetState::Wifi);
}

TEST_F(Start, TextsFollowTheLanguageAndFallBackToEnglish) {
  Preferences::SetText("ReravLanguage", "FR");
  // A size too small for two decimals is shown as 0.01 and not as 0.00. French has no text of its
  // own here, so the English one appears.
  EXPECT_THAT(InitLangUtil::GetHUTip(0.001f), HasSubstr("it takes 0.01MB"));
  EXPECT_THAT(InitLangUtil::GetHUTip(1212.5f), HasSubstr("it takes 1,212.50MB"));
  EXPECT_THAT(InitLangUtil::GetTips(), IsEmpty());
  content::AppSettings::SetLanguage("ZH");
  EXPECT_EQ(Lua("return AppSettings.GetLoadingTip()"), "正在加载中");
}

TEST_F(Start, TipsTakeTurnsAndGoOnInTheNextRun) {
  content::AppSettings::SetLanguage("ZH");
  // The saved turn is the greatest int, so moving on to the next tip must not overflow.
  Preferences::SetInt(InitTipsPlayer::skey, INT32_MAX);
  const auto player = SceneObject::Create("Tips")->Add<InitTipsPlayer>();
  EXPECT_EQ(player->GetTip(), "");
  std::vector<std::string> shown;
  player->onTipsChange.Add(Owner::Nobody(), [&](const std::string& tip) { shown.push_back(tip); });
  RunFor(11);
  EXPECT_THAT(shown, ElementsAre(HasSubstr("vodafone、"), StartsWith("每天")));

  RestartEngine();
  EXPECT_EQ(SceneObject::Create("Tips")->Add<InitTipsPlayer>()->GetTip(), shown.back());
}

}  // namespace
}  // namespace launcher

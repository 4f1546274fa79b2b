/*
 * Runs the loading screen frame by frame and reads back its bar, tips, callbacks and visibility.
 * The first group puts a real screen on the shared canvas and leaves the scene alone. The second
 * builds a bare screen from JSON and supplies its own packed scenes, so that a change of scene can
 * succeed, be refused or fail half way. In that group the content has to exist before the screen
 * is asked to change.
 */
#include <set>

#include "games/shared/loading_layer.h"
#include "tests/games/shared/shared_fixture.h"
#include "tests/packing/fixture_content.h"

namespace games::shared {
namespace {

using enum BLD_LoadingLayer::ShowType;

class LoadingScreen : public SharedTest {
 protected:
  std::string Tip() const { return TextAt(m_screen, "TextTip"); }

  // The base constructor has built m_canvas by the time this initialiser runs.
  Ref<BLD_LoadingLayer> m_screen = BLD_LoadingLayer::Create(m_canvas);
};

TEST_F(LoadingScreen, TheBarCreepsToItsTargetAndCallsBackOnceWhenFull) {
  int calls = 0;
  m_screen->Show(ST_8BALL);
  m_screen->SetTargetProcess(0.456f);
  m_screen->AssetLoadOK([&] { ++calls; });
  // Twenty frames give a fill of 0.2, about 0.01 a frame, so 0.456 is reached well within the next
  // hundred. The label then cuts 45.6 down to 45% instead of rounding it up, and the callback
  // keeps waiting because the bar is not full.
  RunFrames(20);
  EXPECT_NEAR(m_screen->At<Image>("ProgressBar/ImgBar")->FillAmount(), 0.2, 1e-4);
  RunFrames(100);
  EXPECT_EQ(TextAt(m_screen, "TextPercent"), "45%");
  EXPECT_NEAR(m_screen->At("ProgressBar/ball")->LocalPosition().x, -46.16, 0.01);
  EXPECT_EQ(calls, 0);

  m_screen->SetTargetProcess(1);
  RunFrames(100);
  EXPECT_EQ(calls, 1);
  // With the bar already full the callback runs inside this call, before another frame. The frame
  // after it must not run the callback a second time.
  m_screen->AssetLoadOK([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  RunFrame();
  EXPECT_EQ(calls, 2);
}

TEST_F(LoadingScreen, TheFirstLoadTipLeadsAndEveryTipComesRound) {
  constexpr size_t kTips = 6 + 1;
  m_screen->IsFirstTime = true;
  m_screen->Show(ST_8BALL);
  EXPECT_EQ(TextAt(m_screen, "TextPercent"), "0.0%");
  const std::string first = Tip();
  EXPECT_THAT(first, testing::HasSubstr("first start"));

  std::set<std::string> seen;
  // The half second keeps the readings away from the moment a tip changes: they fall at 5.5, 10.5
  // and so on up to 35.5 seconds. Seven readings give seven different texts, and the last is the
  // first tip again, so the round is exactly seven long.
  RunFor(0.5);
  for (size_t i = 0; i < kTips; ++i) {
    RunFor(5);
    seen.insert(Tip());
  }
  EXPECT_EQ(seen.size(), kTips);
  EXPECT_EQ(Tip(), first);
}

TEST_F(LoadingScreen, ALanguageWithoutTipsShowsNone) {
  GdUtil::GlobalParams().m_iLanguageType = 99;
  m_screen->Show(ST_SNOOKER);
  // Six seconds go past the point where a next tip would be due, so the empty text covers the
  // rotation as well as the opening.
  RunFor(6);
  EXPECT_EQ(Tip(), "");
  EXPECT_FALSE(m_screen->At("ImgLogo")->IsActive());
}

class SceneChange : public support::ContentTest {
 protected:
  /// A bare loading screen, and the place to which it moves while the scene changes.
  Ref<BLD_LoadingLayer> BuildScreen() {
    // The screen is built outside this tree. Finding "100" as its parent later therefore proves
    // that it was moved.
    Build(R"({"name": "UI_Root", "children": [{"name": "UI Canvas", "children": [{"name": "100"}]}]})");
    return Build(R"({"children": [
      {"name": "ProgressBar", "children": [{"name": "ImgBar", "Image": {}}, {"name": "ball"}]},
      {"name": "TextPercent", "Text": {}}, {"name": "TextTip", "Text": {}}, {"name": "ImgLogo"}]})")
        ->Add<BLD_LoadingLayer>();
  }
};

TEST_F(SceneChange, OnlyTheFirstChangeToASceneThatExistsCounts) {
  const support::FixtureContent content({
      {"scenes/bundle.json",
       R"({"addresses": {"BLD_Scene_8Ball": "BLD_Scene_8Ball", "BLD_Scene_Snooker": "BLD_Scene_Snooker"}})"},
      {"scenes/BLD_Scene_8Ball.scene.json", "{}"},
      {"scenes/BLD_Scene_Snooker.scene.json", "{}"},
  });
  const Ref<BLD_LoadingLayer> screen = BuildScreen();

  // The content has no lobby scene. The refused call leaves the screen hidden and does not use up
  // the one change, as the snooker call after it still counts.
  screen->ShowWhenChangeScene(ST_LOBBY);
  EXPECT_FALSE(screen->GetObject().IsActive());
  screen->ShowWhenChangeScene(ST_SNOOKER);
  screen->ShowWhenChangeScene(ST_8BALL);
  screen->Show(ST_8BALL);
  EXPECT_EQ(screen->GetObject().Parent()->Name(), "100");
  EXPECT_FALSE(screen->At("ImgLogo")->IsActive());
  ASSERT_TRUE(AwaitOutside([] { return !BLD_LoadingLayer::Instance(); }, kFrameSeconds));
  EXPECT_EQ(Scenes::ActiveName(), "BLD_Scene_Snooker");
}

TEST_F(SceneChange, AChangeThatFailsUncoversTheSceneItLeaves) {
  const support::FixtureContent content({
      {"scenes/bundle.json", R"({"addresses": {"BLD_Scene_Lobby": "BLD_Scene_Lobby"}})"},
      {"scenes/BLD_Scene_Lobby.scene.json", "{}"},
  });
  // The bundles are overwritten after packing, so the scene is still listed and the change begins.
  // It fails when the bundle is read, by which time the screen already covers the old scene.
  for (const auto& entry : std::filesystem::directory_iterator((content.Packaged() / "Bundles").string())) {
    if (entry.path().extension() == ".bundle") WriteFile(Path(entry.path().string()), Bytes(64));  // Damaged.
  }
  const Ref<BLD_LoadingLayer> screen = BuildScreen();

  screen->ShowWhenChangeScene(ST_LOBBY);
  ASSERT_TRUE(screen->GetObject().IsActive());
  ASSERT_TRUE(AwaitOutside([&] { return !screen->GetObject().IsActive(); }, kFrameSeconds));
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains(testing::HasSubstr("could not be loaded")));
}

}  // namespace
}  // namespace games::shared

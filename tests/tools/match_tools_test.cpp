/*
 * Tests the debugging tools inside a running match and on the start screen. The profile section
 * decides whether the tools appear, so each test sets it, by UseProfile or in the phone's JSON,
 * before the game or scene starts. The tests then click through the tools as a user would, and
 * check the match's state, the window's texts or the log file in the cache folder.
 */
#include "engine/io/folders.h"
#include "framework/config/agent_profiles.h"
#include "framework/state/globe_data.h"
#include "games/eightball/records.h"
#include "games/shared/draw_test_trace.h"
#include "module/module.h"
#include "tests/drawing/drawing_test.h"
#include "tests/match_fixture/match_test.h"
#include "tools/console_window.h"
#include "tools/debug_console.h"
#include "tools/test_script.h"

namespace tools {
namespace {

using namespace games::match;
using testing::HasSubstr;

class MatchTools : public support::MatchTest {
 protected:
  static void UseProfile(const char* section) { framework::AgentProfiles::GetAgentInfo().m_strUseSection = section; }
  static Target Panel(const std::string& path) { return TestScript::Instance()->At(path); }
  static std::string LogFile() {
    // Reads the first entry of the folder, so a log file must exist already, and the result is
    // definite only while there is just one.
    return ReadTextFile(*std::filesystem::directory_iterator(Folders::Cache() / "log_debug"));
  }
  static void Screenshot(const char* name) {
    // The graphics are opened on demand, since most of a test here needs no picture.
    if (!Graphics::IsOpen()) Graphics::Open();
    support::SaveScreenshot(Graphics::Capture(), name);
  }

  // Brings a test to the break shot with the panel's buttons in reach. The profile must come
  // before StartGame, and the wait of four seconds, 240 frames, before the click on the panel.
  void StartBreak() {
    UseProfile("test");
    StartGame(kEightBall);
    games::eightball::EB_HitServerDef turn;
    turn.cTableNumExtra = 1;
    turn.cWhiteBallState = WhiteBallState::kBreak;
    Say(MatchMessage::kHitServer, turn);
    RunFor(4);
    Click(Panel("Switch"));
  }
};

TEST_F(MatchTools, AreAbsentUnderAnyOtherProfile) {
  UseProfile("release");
  StartGame(kEightBall);
  EXPECT_FALSE(TestScript::IsHaveInstance() || Scenes::FindFirst<DebugConsole>() ||
               Scenes::FindFirst<UITestViewConsoleWindow>());
  // Even a panel made by hand must be gone at once: no frame runs before the check.
  Assets::BuiltIn<Template>("tools/test_panel")->Instantiate();
  EXPECT_FALSE(Scenes::Find("TestPanel"));
}

TEST_F(MatchTools, ThePanelTracesAShotAndReportsIt) {
  StartBreak();
  Click(Panel("Info/Buttons/Trace"));
  Shoot({1, 0}, 0.8f);
  // Adds up the points of all traces in the scene, so it doesn't matter which of them a button
  // changes.
  const auto dots = [] {
    int count = 0;
    for (const auto& trace : Scenes::FindAll<games::shared::DrawTestTrace>()) count += trace->TracePosCount();
    return count;
  };
  const int sent = dots();
  Screenshot("test_panel");
  // The button is no plain on and off switch. After the click before the shot there are `sent`
  // dots, the second click gives more, and the third fewer than `sent`.
  Click(Panel("Info/Buttons/Trace"));
  EXPECT_GT(dots(), sent);
  Click(Panel("Info/Buttons/Trace"));
  EXPECT_LT(dots(), sent);
  EXPECT_THAT(Panel("Info/Shots")->Get<Text>()->GetText(), HasSubstr("totle:"));
  EXPECT_THAT(LogFile(), testing::ContainsRegex("--- type : Log --- time : [0-9/]+ [0-9:]+ ---\nSystemInfo : "));
}

TEST_F(MatchTools, AHeldShotGoesOnOneStepAtATime) {
  StartBreak();
  Click(Panel("Info/Buttons/Hold"));
  net::InsideMsgUtil::SendInsideMsg(GameDefine::DRAG_TO_SHOOT, 0.8f);
  RunFor(3);
  const float held = Flow().Physics().m_fMoveTime;
  RunFor(1);
  // A whole second of frames passes without moving the physics clock, so the shot is held and not
  // merely slow.
  EXPECT_EQ(Flow().Physics().m_fMoveTime, held);
  Click(Panel("Info/Buttons/Step"));
  RunFor(1);
  // Sixty frames run after the click, yet the shot moves on by less than 0.02 seconds, so one
  // click is worth one step.
  EXPECT_THAT(Flow().Physics().m_fMoveTime - held, testing::AllOf(testing::Gt(0), testing::Lt(0.02)));
  Click(Panel("Info/Buttons/Hold"));
  // The second click on Hold lets the shot go on, and it must come to rest within RunUntil's 60
  // seconds.
  EXPECT_TRUE(RunUntil([this] { return !Flow().Physics().InMove; }));
}

TEST_F(MatchTools, TheConsoleWindowFiltersTheLogAndShowsATrace) {
  StartBreak();
  const Ref<UITestViewConsoleWindow> window = Scenes::FindFirst<UITestViewConsoleWindow>();
  const auto list = window->At<ui::LuaChatScrollView>("List");
  Click(window->At("Switch"));
  Screenshot("console_window");
  Log::Warning("Chalk is low");
  Log::Write({LogLevel::Error, "Miscue", "no chalk"});
  TypeInto(window->At("Block/Bar/Search"), "Chalk");
  // The one match is the error, through "no chalk": the search covers the trace and ignores case
  // at first. The warning matches too, but stays hidden until Warn is clicked.
  EXPECT_EQ(list->Count(), 1);
  Click(ScreenPoint(list->GetItemViewsHolder(0)->root->At(".")));
  EXPECT_THAT(window->At<Text>("Detail/Text")->GetText(), testing::EndsWith("] Miscue\nno chalk"));

  Click(window->At("Block/Bar/Warn"));
  EXPECT_EQ(list->Count(), 2);
  Click(ScreenPoint(list->GetItemViewsHolder(0)->root->At(".")));
  EXPECT_THAT(window->At<Text>("Detail/Text")->GetText(), testing::HasSubstr("] Chalk is low")) << "in arrival order";
  EXPECT_EQ(window->CountOf(UITestViewConsoleWindow::Warn), 1u);
  Click(window->At("Block/Bar/Case"));
  Log::Info("Chalk again");
  // Now that case counts, "no chalk" drops out and "Chalk again" comes in, so the count is still
  // two.
  EXPECT_EQ(list->Count(), 2);
  Click(window->At("Block/Bar/Clear"));
  EXPECT_FALSE(list->GetObject().IsActive() || list->Count());
  // The counts are unsigned, so a sum of zero means that both are zero.
  EXPECT_EQ(window->CountOf(UITestViewConsoleWindow::Warn) + window->CountOf(UITestViewConsoleWindow::Error), 0u);
}

TEST_F(MatchTools, TheStartScreenHasNoConsoleUnderAnyOtherProfile) {
  module::Wire();
  const standins::Phone phone(R"({"iUserID": 5, "iGameID": 1009, "iServerIP": 16777343, "szUseSection": "release"})",
                              [](const std::string&) {});
  Scenes::LoadNow(*Assets::BuiltIn<Template>("SyncResourceScene"));
  // A reference, so that the wait below sees the list fill up.
  const auto& labels = framework::GlobeData::GetInstance().m_resourceConfig.lisCatalogLabels;
  // The list must be empty at first, or the wait would end at once and prove nothing. Once it is
  // filled, the start screen has had time to make a console, and its absence means something.
  ASSERT_TRUE(labels.empty());
  ASSERT_TRUE(RunUntil([&] { return !labels.empty(); }));
  EXPECT_EQ(Scenes::ActiveName(), "SyncResourceScene");
  EXPECT_FALSE(Scenes::FindFirst<DebugConsole>());
}

TEST_F(MatchTools, TheStartScreenShowsTheConsoleWhichKeepsOneFile) {
  module::Wire();
  const standins::Phone phone(R"({"iUserID": 5, "iGameID": 1009, "iServerIP": 16777343, "szUseSection": "test"})",
                              [](const std::string&) {});
  Scenes::LoadNow(*Assets::BuiltIn<Template>("SyncResourceScene"));
  Ref<DebugConsole> console;
  // The lambda assigns on purpose: it looks for the console again before each frame and keeps the
  // one it finds.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(console = Scenes::FindFirst<DebugConsole>()); }));
  // The start screen may give way to another scene while the test runs, and the console must
  // outlast it.
  console->GetObject().KeepAcrossScenes();
  Log::Info("first");
  RunFrames(2);
  Click(Vec2(1230, 25));
  RunFrames(2);
  Screenshot("debug_console");
  const auto texts = Scenes::Find("DebugOverlay")->GetAllInChildren<Text>();
  EXPECT_THAT(texts.back()->GetText(), HasSubstr("first"));

  // A disabled console misses what is logged. Enabled again, it must go on in the same file:
  // LogFile reads a single one, and both "first" and "second" have to be in it.
  console->SetEnabled(false);
  Log::Info("unheard");
  console->SetEnabled(true);
  Log::Info("second");
  EXPECT_THAT(LogFile(), testing::AllOf(HasSubstr("first"), HasSubstr("second"), Not(HasSubstr("unheard"))));
}

}  // namespace
}  // namespace tools

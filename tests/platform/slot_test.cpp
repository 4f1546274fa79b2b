#include "engine/assets/catalogs.h"
#include "engine/core/text/strings.h"
#include "engine/host/host.h"
#include "engine/io/folders.h"
#include "engine/render/screen.h"
#include "framework/state/globe_data.h"
#include "lua/socket/tcp.h"
#include "module/module.h"
#include "platform/slot/command.h"
#include "platform/slot/history.h"
#include "platform/slot/lua_scene_loader.h"
#include "platform/slot/touches.h"
#include "standins/host/phone.h"
#include "standins/server/accounts.h"
#include "standins/server/fault_switches.h"
#include "standins/server/start_records.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/fixture_content.h"
#include "tests/packing/script_test.h"

namespace platform::slot {
namespace {

using framework::GdUtil;
using net::XConvert;
using testing::ElementsAre;
using testing::HasSubstr;

using Slot = support::ScriptTest;

TEST(SlotRecords, HaveTheSizesThatServersExpect) {
  // Measures the bytes that are really sent, so a field added, dropped or resized in a record
  // shows here.
  const auto sizes = [](auto... records) { return std::vector{XConvert::ToByte(records).size()...}; };
  EXPECT_THAT(sizes(ClientPlayerInfoDef(), JPInfoNoticeDef(), GameExtraInfoDef(), ClientPlayerChargeReqDef(),
                    RefreshUserInfoReqDef(), RefreshUserInfoResDef(), BaseInfoBase(), LocalHistoryBigWinDef()),
              ElementsAre(349, 20, 252, 16, 16, 36, 312, 24));
}

TEST_F(Slot, TheBetStepIsLookedForOnlyWhereItIsAllowedAndExists) {
  const standins::Phone phone("", [](const std::string&) {});
  GdUtil::Init<S_PlayerNode, S_TableItem, S_GlobalParams>();
  const auto command = SceneObject::Create("Slot")->Add<S_GameLogicCommand>();
  const auto player = GdUtil::GetPlayer<S_PlayerNode>();
  // Lowest and highest allowed step, then the step expected. The unit bet stands at steps 3 and 4,
  // but the bet per reel matches only at 4. So 2 to 6 finds 4, while 5 to 6 leaves it out and the
  // index stays at 9.
  const std::array<int, 3> cases[] = {{2, 6, 4}, {5, 6, 9}, {-7, INT_MAX, 4}, {40, 50, 9}};
  for (const auto& [lowest, highest, found] : cases) {
    BaseInfoBase info{
        .iUnitBet = 1'000'000, .iBetNum = 100, .iLineNum = 30, .iMaxBetIndex = highest, .iMinBetIndex = lowest};
    info.iBetScopes[3] = info.iBetScopes[4] = info.iUnitBet;
    info.iBetPerReel[4] = info.iBetNum;
    // Starts at a step that no case finds, so that an untouched index can be told from a found
    // one.
    player->iBetIndex = 9;
    command->SetBaseInfoBase(info);
    EXPECT_EQ(player->iBetIndex, found) << lowest;
    // Even a highest step of INT_MAX is cut down to one that exists.
    EXPECT_LT(player->iMaxBetIndex, BET_SCOPES_COUNT);
  }
  // The product 1,000,000 * 100 * 30 is more than a signed 32-bit number can hold.
  EXPECT_EQ(Lua("return GdUtil.Player:GetTotalBet()"), Value(3'000'000'000));

  player->iBetUnLockIndex = 3;
  command->HandleNetMsg(57360, XConvert::ToByte(GameExtraInfoDef{.iBetUnLockVip = {0, 7}}), "");
  // Lua counts from 1, so entry 2 is the 7. The result -7 shows that the message replaced the
  // index 3 by -1.
  EXPECT_EQ(Lua("return GdUtil.TableItem.iBetUnLockVip[2] * GdUtil.Player.iBetUnLockIndex"), Value(-7));
}

TEST_F(Slot, ActivityNoticesReachTheModels) {
  const standins::Phone phone("", [](const std::string&) {});
  GdUtil::Init<S_PlayerNode, S_TableItem, S_GlobalParams>();
  const auto command = SceneObject::Create("Slot")->Add<S_GameLogicCommand>();
  const auto params = GdUtil::GetGlobalParams<S_GlobalParams>();
  const auto hear = [&](int id, auto record) { command->HandleNetMsg(id, XConvert::ToByte(record), ""); };

  // The loss of 3 is skipped: 5 + 2 gives 7, where a plain sum would give 4.
  for (const int gain : {5, -3, 2})
    hear(65443, framework::ActivityInfoToClientMsgDef{.iType = 1, .iActivityNum = gain});
  EXPECT_EQ(std::tuple(params->bActOpen, params->iActivityNum), std::tuple(true, 7));
  hear(65443, framework::ActivityInfoToClientMsgDef{.iType = 0, .iActivityNum = 40});
  // With type 0 the number becomes the player's coins, and the count gathered before goes back to
  // 0.
  EXPECT_EQ(std::tuple(GdUtil::Player().iActiCoin, params->iActivityNum), std::tuple(40, 0));

  hear(65444,
       framework::ActGameBaseTaskInfoMsgDef{.iState = 1, .szGameClientTips = "Spin", .szGameClientTile = "Daily"});
  // This record brings no title, so the one from the notice before must remain.
  hear(65445, framework::ActGameBaseTaskTipsMsgDef{.iState = 2, .szGameClientTips = "Done"});
  EXPECT_EQ(std::tuple(params->iState, params->szGameClientTile, params->szGameClientTips),
            std::tuple(2, "Daily", "Done"));
}

TEST_F(Slot, TheHistoryKeepsTenOfEachAndSkipsADamagedLine) {
  const Path file = Folders::Data() / "History_5.cf";
  const std::string oldest = "010000000200000000000000030000000400000000000000";
  // One line is too short and one is no record at all. Both are dropped on reading, so writing
  // back leaves only the whole one.
  WriteTextFile(file, "0100\nnonsense\n" + oldest + "\n");
  S_HistoryBigWin::ReadHistoryInfo(5);
  S_HistoryBigWin::WriteHistoryInfo();
  EXPECT_EQ(ReadTextFile(file), oldest + "\n");

  // With the line from the file these make twelve wins. The newest ten run from 10 back to 90, so
  // 50 has dropped out there. The top ten still have 50, run from 90 down to 20, and leave out the
  // 10.
  for (const int win : {50, 90, 20, 30, 40, 60, 70, 80, 25, 35, 10}) {
    RunFrame(2);
    S_HistoryBigWin::AddHistoryInfo(1, 0, win);
  }
  // User 6 has no file, so reading empties the lists. What comes back for user 5 was therefore
  // stored by AddHistoryInfo itself.
  S_HistoryBigWin::ReadHistoryInfo(6);
  EXPECT_TRUE(S_HistoryBigWin::Top().empty());
  S_HistoryBigWin::ReadHistoryInfo(5);
  const auto ends = [](const S_HistoryBigWin::Wins& wins) {
    return std::tuple(wins.size(), wins.front().iWinMoney, wins.back().iWinMoney);
  };
  EXPECT_EQ(ends(S_HistoryBigWin::Newest()), std::tuple(10, 10, 90));
  EXPECT_EQ(ends(S_HistoryBigWin::Top()), std::tuple(10, 90, 20));
}

TEST_F(Slot, ThePoolReusesWhatIsIdleAndSkipsWhatWasDestroyed) {
  SetUpPackages();
  // ClearList makes both coins idle, and after the first is destroyed the next request must pass
  // over it and return the second at its new place. The pool by name behaves alike: passing false
  // asks for a new object even though one is idle, and a request by name alone gives nil once
  // nothing is left.
  Lua(R"lua(
    assert(KelbrinGameObjectPoolContain.GetInstance() == nil)
    local pool = SceneObject.Create("Pool"):Add(KelbrinGameObjectPoolContain)
    local coin = SceneObject.Create("Coin")
    local first, second = pool:CreatePoolObject(coin, Vec3(1, 0, 0)), pool:CreatePoolObject(coin, Vec3(2, 0, 0))
    assert(first.name == "Coin(Clone)0" and second.name == "Coin(Clone)1")
    pool:ClearList(coin)
    first:DestroyNow()
    assert(pool:CreatePoolObject(coin, Vec3(3, 0, 0)) == second and second.position.x == 3 and #pool:GetList(coin) == 1)

    local gone, kept = pool:GetGameObject("coin", coin), pool:GetGameObject("coin", coin)
    pool:ReturnGameObject("coin", gone) pool:ReturnGameObject("coin", kept)
    gone:DestroyNow()
    assert(pool:GetGameObject("coin", coin, false) ~= kept and pool:GetGameObject(0, "coin") == kept)
    assert(pool:GetGameObject(0, "coin") == nil))lua");
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("obj[coin] == null"));
}

TEST_F(Slot, MoneyIsCutNotRounded) {
  // 999999 is 999.999 thousand and is cut to 999.99K, where rounding would give 1000K. Cutting
  // goes towards zero, so -0.7 becomes 0. The huge last amount ends at 9BB, which is about the
  // largest signed 64-bit number, 9.2 billion billion.
  EXPECT_EQ(Lua("local f = KelbrinTools.GetMonyString "
                "return table.concat({f(1005), f(999999), f(2000500000), f(-1234, 4), f(5, 0, true), f(-0.7), f(1e30, "
                "2)}, ' ')"),
            "1.0K 999.99K 2B -1.234 +5 0 9BB");
}

TEST_F(Slot, AHeldPanelShrinksAndThenCloses) {
  const auto panel =
      Build(R"({"Canvas": {}, "children": [{"name": "Panel", "RectTransform": {"size": [200, 200]}, "Image": {},
                               "Slot_Base_ClickScale": {}, "Slot_Base_ClickClose": {}}]})")
          ->At("Panel");
  RunFrame();
  PointerDown({640, 360});
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.9f);
  PointerUp({640, 360});
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
  // The panel closes with a delay: it is still there 0.15 s after the release and gone 0.1 s
  // later.
  RunFor(0.15);
  EXPECT_TRUE(panel->IsActive());
  RunFor(0.1);
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(Slot, TheLoaderTurnsAnUprightScreenTheWayItIsHeld) {
  for (const bool left : {true, false}) {
    // Set in both rounds, because the first one leaves the screen in landscape.
    Screen::SetOrientation(Orientation::Portrait);
    Host::Device().heldLandscapeLeft = left;
    const auto loader = Build(R"({"LuaSceneLoader": {}})");
    RunFrame();
    EXPECT_EQ(Screen::CurrentOrientation(), left ? Orientation::LandscapeLeft : Orientation::LandscapeRight);
    loader->DestroyNow();
  }
}

TEST_F(Slot, TheLevelStartsDespiteABrokenScriptButNotWithoutALabel) {
  // The game bundle has three assets, and all are counted as loaded, even the script that fails
  // and the text that is no script.
  const support::FixtureContent content{{"app/bundle.json", R"({"builtIn": true})"},
                                        {"app/language.lua", ""},
                                        {"game/bundle.json", R"({"labels": ["game_lua"]})"},
                                        {"game/a.lua.txt", "error(\"this class does not load\")"},
                                        {"game/b.lua.txt", "Loaded = true"},
                                        {"game/notes.txt", "nor is this"}};
  const auto startWith = [this](std::vector<std::string> labels, const std::string& lastLine) {
    // The labels have to be in place before the scene is built, since the loader in it works from
    // them.
    framework::GlobeData::GetInstance().m_resourceConfig.lisCatalogLabels = std::move(labels);
    const auto scene =
        Build(R"({"LuaSceneLoader": {"levelStarter": "Level"}, "children": [{"name": "Level", "active": false}]})");
    EXPECT_TRUE(AwaitOutside(
        [&] {
          return std::ranges::any_of(TakeLogged(LogLevel::Info), [&](auto& line) { return Contains(line, lastLine); });
        },
        kFrameSeconds));
    // Gives the level time to start after the last line. In the failing case this also shows that
    // it does not start late.
    RunFor(0.5);
    return scene->At("Level")->IsActive();
  };
  // An object that only bears a service's name does not stand for it.
  const Ref<SceneObject> impostor = SceneObject::Create("Manager");
  impostor->KeepAcrossScenes();
  EXPECT_TRUE(startWith({"common", "game_lua"}, "iLoadedNum:3 iTotalNum:3"));
  EXPECT_TRUE(lua::Manager::Get());
  // The second script ran although the one before it had raised an error.
  EXPECT_EQ(Lua("return Loaded"), true);
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("载入lua代码文件时错误a.lua")));
  EXPECT_FALSE(startWith({"game_lua", "lost_lua"}, "Load Failed!"));
}

TEST_F(Slot, ALabelFinishesUnlessItHandledFewerAssetsThanItAnnounced) {
  const support::FixtureContent content{{"app/bundle.json", R"({"builtIn": true})"}, {"app/language.lua", ""}};
  framework::GlobeData::GetInstance().m_resourceConfig.lisCatalogLabels = {"lost_lua", "gone_lua"};
  const auto scene =
      Build(R"({"LuaSceneLoader": {"levelStarter": "Level"}, "children": [{"name": "Level", "active": false}]})");
  int failed = 0;
  ASSERT_TRUE(AwaitOutside(
      [&] {
        failed +=
            std::ranges::count_if(TakeLogged(LogLevel::Info), [](auto& line) { return Contains(line, "Failed!"); });
        return failed == 2;
      },
      kFrameSeconds));

  // Two labels were started, and neither finished on its own.
  const LoadedAsset notes{"notes", std::make_shared<TextAsset>("notes", "")};
  // Assets handled, number announced, expected log line, and whether the level starts. The line
  // shows the finished labels before this one is added. Two of three does not finish, so the next
  // line still has 0. Two of one does finish, so the last line has 1, and that label makes it two
  // of two. The cases share one loader and depend on their order.
  const std::tuple<std::vector<LoadedAsset>, size_t, const char*, bool> ends[] = {
      {{notes, notes}, 3, "iLoadedNum:2 iTotalNum:3 iFinishLabelNum:0 iLabelNum:2", false},
      {{notes, notes}, 1, "iLoadedNum:2 iTotalNum:1 iFinishLabelNum:0 iLabelNum:2", false},
      {{}, 0, "iLoadedNum:0 iTotalNum:0 iFinishLabelNum:1 iLabelNum:2", true}};
  for (const auto& [assets, announced, line, started] : ends) {
    scene->Get<LuaSceneLoader>()->FinishLabel(assets, announced);
    EXPECT_THAT(TakeLogged(LogLevel::Info), ElementsAre(HasSubstr(line)));
    RunFor(0.2);
    EXPECT_EQ(scene->At("Level")->IsActive(), started) << line;
  }
}

TEST_F(Slot, TheGameStartsFromARecordHearsTheServerAndKeepsItsHistory) {
  standins::Servers servers;
  // Fixes the coins the session starts with, so that the label awaited below is known.
  SetFaults(servers, {"session:slot=1234567"});
  const int user = standins::Accounts::kFirstId;
  module::Wire();
  standins::Phone phone(StartRecord(servers, user, standins::kSlotGame), [](const std::string&) {});
  Scenes::LoadNow(*Assets::BuiltIn<Template>("SyncResourceScene"));
  // Gives false while the level does not exist yet, so it can be polled from the start.
  const auto shows = [](const char* text) {
    return Lua("local level = Scenes.Find('Level') return level and level:Find('Coins'):Get(Text).text") == text;
  };
  ASSERT_TRUE(AwaitOutside([&] { return shows("1,234,567 coins"); }, kFrameSeconds / 4));

  // Wins come by chance, so it draws until one enters the history, and stops after 500 if none
  // does.
  for (int draw = 0; draw < 500 && S_HistoryBigWin::Top().empty(); ++draw) Click(Scenes::Find("Draw"));
  EXPECT_EQ(SplitLines(Trim(ReadTextFile(Folders::Data() / fmt::format("History_{}.cf", user)))).size(), 2u);
  // Opened only now, for the picture. The checks above do without it.
  Graphics::Open();
  support::SaveScreenshot(Graphics::Capture(), "slot_game");
}

}  // namespace
}  // namespace platform::slot

// The desktop host and the start screen, against the content server.

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/core/types/json.h"
#include "tests/drawing/drawing_test.h"
#include "tests/drawing/virtual_display.h"
#include "tests/processes/stand_ins.h"

namespace {

using namespace engine;
using namespace support;
using enum ClientProcess::Picture;
using testing::HasSubstr;
using testing::Not;

/// How much of the start screen's bar is gold, at 1280 x 720.
float BarFill(const Bitmap& screen) {
  constexpr int kLeft = 283, kWidth = 714, kY = 58;
  int gold = 0;
  for (int x = kLeft; x < kLeft + kWidth; ++x) gold += screen.At(x, kY).r > 2 * screen.At(x, kY).b;
  return static_cast<float>(gold) / kWidth;
}

/// How much of a grid over the table's cloth is lit as in a match, at 1280 x 720. The tutorial dims the cloth to a
/// third, and the balls, the cue and its shadow cover a few points wherever they are and whoever has the turn.
float LitCloth(const Bitmap& screen) {
  int lit = 0, all = 0;
  for (int x = 250; x < 1100; x += 50) {
    for (int y = 110; y < 520; y += 40, ++all) {
      const Pixel pixel = screen.At(x, y);
      lit += pixel.g >= 95 && pixel.g > 3 * pixel.r && pixel.g > pixel.b + 20;
    }
  }
  return static_cast<float>(lit) / all;
}

class Start : public EngineTest {
 protected:
  /// The label's bundle is large, so that half of the file is half of the download.
  const ServedContent content{{
      {"config/bundle.json", R"({"address": "Games_Resource/Config"})"},
      {"config/base_config.xml", R"(<configs><game id="1009"><catalog_labels value="heavy"/>
                                    <game_scene value="scenes/Blue"/></game></configs>)"},
      {"heavy/bundle.json", R"({"labels": ["heavy"]})"},
      {"heavy/noise.txt", ToHex(SecureRandom(200'000))},
      {"scenes/Blue.scene.json",
       R"({"children": [{"name": "Canvas", "Canvas": {}, "children": [{"name": "Sky", "Image": {"color": "#0000ff"}}]}]})"},
  }};
};

TEST_F(Start, DownloadsIntoAnEmptyCacheBehindTheBarAndReachesTheScene) {
  ServerProcess server({"--content", content.Folder(), "--fault", "files:only=heavy", "files:throttle=100000"});
  ClientProcess client(server.StartRecord("eightball", 1), OffScreen);
  ASSERT_TRUE(client.Logs("[heavy] loading"));
  EXPECT_TRUE(Eventually([&] { return BarFill(client.Screenshot()) > 0.1f; }));

  ASSERT_TRUE(client.Logs("The scene is now Blue"));
  EXPECT_THAT(client.Screenshot().At(640, 360), Shows("#0000ff"));
  EXPECT_THAT(server.Log(), testing::ContainsRegex("Default/heavy_[0-9a-f]+.bundle\": 200"));

  const auto token = FromValue<std::string>(ParseJson(ReadTextFile(server.StartRecord("eightball", 1)))["szUserToken"]);
  EXPECT_THAT(client.Log() + server.Log(), Not(HasSubstr(token)));
  EXPECT_EQ(client.Stop(), 0);
  EXPECT_EQ(client.Output(), "");
  EXPECT_EQ(server.Stop(), 0);
}

TEST_F(Start, AServerKilledInMidDownloadGivesABoxWhoseButtonReturnsToTheLogin) {
  const VirtualDisplay display;
  ServerProcess server({"--content", content.Folder(), "--fault", "files:only=heavy", "files:stall"});
  ClientProcess client(server.StartRecord("eightball", 1), Window);
  ASSERT_TRUE(client.Logs("[heavy] loading"));
  // The label owns the bar from 0.2 to 0.8, and half of it has come.
  ASSERT_TRUE(Eventually([&] { return BarFill(client.Screenshot()) > 0.48f; }));
  const Bitmap halfway = client.Screenshot();
  SaveScreenshot(halfway, "start_downloading");
  EXPECT_NEAR(BarFill(halfway), 0.5f, 0.02f);

  server.Kill();
  ASSERT_TRUE(client.Logs("Download assets failed! [heavy]"));
  SaveScreenshot(client.Screenshot(), "start_failed");
  VirtualDisplay::Act("mousemove 640 464 sleep 0.2 click 1");
  EXPECT_EQ(client.ReturnRecord()["iBackScene"], Value(1));
}

/// A new version of the content with the bundles that the game scenes load by address as they open, the loading screen
/// and the base texts, and no label names.
class StartWithWhatScenesLoadByAddress : public EngineTest {
 protected:
  const ServedContent content{{
      {"config/bundle.json", R"({"address": "Games_Resource/Config"})"},
      {"config/base_config.xml", R"(<configs><game id="1009"><catalog_labels value="light"/>
                                    <game_scene value="scenes/Blue"/></game></configs>)"},
      {"light/bundle.json", R"({"labels": ["light"]})"},
      {"light/note.txt", "light"},
      {"billiards/loading/bundle.json",
       R"({"addresses": {"Games_Resource/Billiards_Game/Prefabs/UI/lobby/bld_loading_Layer.prefab": "bld_loading_Layer"}})"},
      {"billiards/loading/bld_loading_Layer.json", R"({"Image": {"color": "#050e18"}})"},
      {"texts/bundle.json",
       R"({"addresses": {"Games_Resource/Config/base_text_0.txt": "base_text",
                         "Games_Resource/Config/base_text_1.txt": "base_text"}})"},
      {"texts/base_text.txt", "loading = Loading\n"},
      {"scenes/Blue.scene.json",
       R"({"children": [{"name": "Canvas", "Canvas": {}, "children": [{"name": "Sky", "Image": {"color": "#0000ff"}}]}]})"},
  }};
};

TEST_F(StartWithWhatScenesLoadByAddress, FetchesThemWithTheLabelsOrFailsWithTheStartsOwnMessage) {
  {
    ServerProcess server({"--content", content.Folder()});
    ClientProcess client(server.StartRecord("eightball", 1), None);
    ASSERT_TRUE(client.Logs("The scene is now Blue"));
    EXPECT_THAT(server.Log(), testing::ContainsRegex("billiards_loading_[0-9a-f]+.bundle\": 200"));
    EXPECT_THAT(server.Log(), testing::ContainsRegex("texts_[0-9a-f]+.bundle\": 200"));
    EXPECT_EQ(client.Stop(), 0);
  }
  const std::pair<const char*, const char*> failing[] = {
      {"files:only=billiards_loading", "Games_Resource/Billiards_Game/Prefabs/UI/lobby/bld_loading_Layer.prefab"},
      {"files:only=texts_", "Games_Resource/Config/base_text_0.txt"}};
  for (const auto& [bundle, address] : failing) {
    for (const char* fault : {"files:missing", "files:corrupt"}) {
      SCOPED_TRACE(fmt::format("{} {}", bundle, fault));
      ServerProcess server({"--content", content.Folder(), "--fault", bundle, fault});
      ClientProcess client(server.StartRecord("eightball", 1), None);
      ASSERT_TRUE(client.Logs(fmt::format("The start has failed: Download assets failed! [{}]", address)));
      EXPECT_THAT(client.Log(), Not(HasSubstr("The scene is now Blue")));
      EXPECT_THAT(client.Log(), Not(HasSubstr("exception")));
      EXPECT_EQ(client.Stop(), 0);
    }
  }
}

TEST(Host, ABadArgumentOrFileGivesOneLineAndStatus2) {
  const std::vector<std::string> cases[] = {
      {"--size", "1280"},         {"--size", "0x720"},
      {"--pref", "volume"},       {"--speed", "0"},
      {"--frobnicate"},           {"--start-record", "/nowhere"},
      {"--scene", "NoSuchScene"}, {"--screenshots", "/proc/none"},
  };
  const TempFolder data;
  for (std::vector<std::string> arguments : cases) {
    SCOPED_TRACE(Join(arguments, " "));
    arguments.insert(arguments.end(), {"--headless", "--data-dir", data.Path()});
    Process host("billiards", arguments);
    EXPECT_EQ(host.Wait(), 2);
    EXPECT_THAT(SplitLines(host.Log()), testing::ElementsAre(testing::StartsWith("billiards: ")));
  }
}

TEST(Programs, TheServerAndThePackerAnswerABadArgumentWithOneShortLineThatNamesThemAndStatus2) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"billiards-server", {"--speed", "0"}},
      {"billiards-server", {"--speed", "5000"}},
      {"billiards-pack", {"--bogus"}},
      {"billiards-pack", {}},
  };
  for (const auto& [program, arguments] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", program, Join(arguments, " ")));
    Process process(program, arguments);
    EXPECT_EQ(process.Wait(), 2);
    EXPECT_THAT(SplitLines(process.Log()),
                testing::ElementsAre(testing::AllOf(testing::StartsWith(fmt::format("{}: ", program)),
                                                    testing::SizeIs(testing::Lt(200)))));
  }
}

TEST(Host, OpensTheLobbyWhenAMatchHandsBack) {
  ServerProcess server;
  ClientProcess opponent(server.StartRecord("eightball", 2), None, {"--auto-play", "--speed", "20"});
  // This player never shoots, and so loses on time.
  ClientProcess player(server.StartRecord("eightball", 1), None, {"--speed", "20", "--pref", "guide_ok=1"});
  ASSERT_TRUE(player.Logs("Back from the match, so to the lobby", std::chrono::seconds(300)));
  ASSERT_TRUE(player.Logs("The scene is now BLD_Scene_Lobby"));
  const Value lost = ParseJson(SplitLines(player.Output()).at(0));
  EXPECT_EQ(lost["iBackScene"], Value(0));
  EXPECT_TRUE(player.IsRunning());
  EXPECT_EQ(player.Stop(), 0);
  EXPECT_EQ(SplitLines(player.Output()).size(), 1u);
  EXPECT_THAT(player.Log(), Not(HasSubstr("exception: ")));
}

TEST(Host, ANewPlayersTutorialSeatsNobodyUntilSkippedAndThenTheMatchShows) {
  const VirtualDisplay display;
  ServerProcess server;
  ClientProcess opponent(server.StartRecord("eightball", 2), None, {"--auto-play"});
  ClientProcess player(server.StartRecord("eightball", 1), Window);
  // At a point counted from the top, as xdotool counts; a bitmap's rows count from the bottom.
  const auto shows = [](const Bitmap& screen, int x, int y, const char* color) {
    return testing::Value(screen.At(x, screen.Height() - 1 - y), Shows(color, 12));
  };
  // With an empty data folder: the tutorial, with its skip button at the top right.
  ASSERT_TRUE(player.Logs("The scene is now BLD_Scene_8Ball"));
  ASSERT_TRUE(Eventually([&] { return shows(player.Screenshot(), 1180, 51, "#74899a"); }));
  const Bitmap tutorial = player.Screenshot();
  SaveScreenshot(tutorial, "tutorial_new_player");
  EXPECT_LT(LitCloth(tutorial), 0.1f);
  EXPECT_THAT(server.Log(), Not(HasSubstr("Alex is authenticated")));

  VirtualDisplay::Act("mousemove 1205 51 click 1");
  ASSERT_TRUE(server.Logs("Alex sits down"));
  // The opponent, seated first, breaks. On either player's turn the cloth is lit and the stake shows above the table,
  // where the tutorial hid it; the power bar shows only on this player's own turn.
  EXPECT_TRUE(Eventually([&] {
    const Bitmap screen = player.Screenshot();
    return LitCloth(screen) > 0.8f && shows(screen, 655, 40, "#e7a025");
  }));
  SaveScreenshot(player.Screenshot(), "tutorial_skipped_then_match");
}

TEST(Host, PrintsTheReturnRecordOfAStartFromTheBuiltInTable) {
  const TempFolder folder;
  WriteTextFile(folder / "record.json", R"({"iUserID": 5, "iGameID": 4242})");
  ClientProcess client(folder / "record.json", None, {"--scene", "AppDelegate"});
  EXPECT_EQ(client.ReturnRecord()["szBackEventValue"], Value("No game scene to load\n[Err A3]"));
}

}  // namespace

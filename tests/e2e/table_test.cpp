// The framework beneath a bare game, from the start record to a ready table.

#include "tests/drawing/drawing_test.h"
#include "tests/processes/stand_ins.h"

namespace {

using namespace engine;
using namespace support;
using enum ClientProcess::Picture;

// One canvas with a full-size cloth and two markers, each in a colour of its own, so that a
// screenshot tells where each one landed.
constexpr char kScene[] = R"({"children": [
  {"name": "Controller"},
  {"name": "UI_Root", "children": [{"name": "UI Canvas", "Canvas": {}, "children": [
    {"name": "100", "RectTransform": {"margins": 0}, "Canvas": {"order": 100}, "children": [
      {"name": "Cloth", "Image": {"color": "#00ff00"}},
      {"name": "Left", "position": [-600, 0], "RectTransform": {"size": [20, 20]}, "Image": {"color": "#ff0000"}},
      {"name": "Right", "position": [600, 0], "RectTransform": {"size": [20, 20]}, "Image": {"color": "#0000ff"}}]}]}]}]})";

/// The smallest rectangle around all pixels of a colour, as left, bottom, right and top.
std::array<int, 4> Extent(const Bitmap& picture, const char* color) {
  const auto shows = Shows(color);
  // The minimum starts at the far edge and the maximum at 0, so a colour that shows nowhere gives
  // {width, height, 0, 0}, which matches no case below.
  std::array<int, 4> extent{picture.Width(), picture.Height(), 0, 0};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (!shows.Matches(picture.At(x, y))) continue;
      // Right and top lie one past the last pixel. Rows are visited in rising order, so the latest
      // y + 1 is the largest.
      extent = {std::min(extent[0], x), std::min(extent[1], y), std::max(extent[2], x + 1), y + 1};
    }
  }
  return extent;
}

class BareGame : public EngineTest {
 protected:
  // Declared before the server, whose command line takes the folder from it: members are built in
  // this order and destroyed in reverse.
  const ServedContent content{{
      {"config/bundle.json", R"({"address": "Games_Resource/Config"})"},
      {"config/base_config.xml", R"(<configs>
          <game id="1009"><catalog_labels value="bare"/><game_scene value="bare/Bare"/></game>
          <game id="37"><catalog_labels value="bare"/><game_scene value="bare/Bare"/></game></configs>)"},
      {"bare/bundle.json", R"({"labels": ["bare"]})"},
      {"bare/Bare.scene.json", kScene},
  }};
  ServerProcess server{{"--content", content.Folder()}};
};

TEST_F(BareGame, TwoProcessesBecomeReadyAtOneTableEachAtItsLocalSeat1) {
  for (const char* game : {"eightball", "snooker"}) {
    SCOPED_TRACE(game);
    ServerProcess fresh{{"--content", content.Folder()}};  // The last one keeps both seats for the game that began.
    ClientProcess alex(fresh.StartRecord(game, 1), None, {"--speed", "4"}, "table-client");
    ClientProcess mira(fresh.StartRecord(game, 2), None, {"--speed", "4"}, "table-client");
    // Each process numbers the seats from its own side, so the same table reads 1=Alex for Alex
    // and 1=Mira for Mira.
    EXPECT_TRUE(alex.Logs("Table 1: 0=Mira,ready 1=Alex,ready."));
    EXPECT_TRUE(mira.Logs("Table 1: 0=Alex,ready 1=Mira,ready."));
    EXPECT_EQ(mira.Stop(), 0);
    EXPECT_EQ(alex.Stop(), 0);
  }
}

TEST_F(BareGame, BarsAndEdgeOffsetsSuitEachScreen) {
  // The markers are 20 wide at -600 and 600. At 2400 x 1080 the design area is 1560 wide, and they move by 140 and 70.
  const struct {
    const char* size;
    std::array<int, 4> cloth;
    int leftMarker, rightMarker;  ///< Their left edges.
  } cases[] = {
      {"1024x768", {0, 96, 1024, 672}, 24, 984},
      {"1920x1080", {0, 0, 1920, 1080}, 45, 1845},
      {"2400x1080", {30, 0, 2370, 1080}, 75, 2190},
  };
  for (const auto& [size, cloth, leftMarker, rightMarker] : cases) {
    SCOPED_TRACE(size);
    ClientProcess client(server.StartRecord("eightball", 1), OffScreen, {"--speed", "4", "--size", size},
                         "table-client");
    // No second client is started here, so the wait is for this player's own seat and not for a
    // full table.
    ASSERT_TRUE(client.Logs("1=Alex"));
    const Bitmap screen = client.Screenshot();
    SaveScreenshot(screen, fmt::format("fit_{}", size));
    EXPECT_EQ(Extent(screen, "#00ff00"), cloth);
    EXPECT_EQ(Extent(screen, "#ff0000")[0], leftMarker);
    EXPECT_EQ(Extent(screen, "#0000ff")[0], rightMarker);
    EXPECT_THAT(screen.At(0, 0), Shows(cloth[0] + cloth[1] > 0 ? "#000000" : "#00ff00"));
  }
}

}  // namespace

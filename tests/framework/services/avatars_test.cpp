/*
 * Checks how a HeadIcon fills its image when the address is a portrait's number, a web address or
 * something unusable. A local server answers with pictures whose width is the number in the path,
 * so the width that shows tells which download arrived, and a counter tells how many were made.
 * Show only starts a request, and Await waits until something appears. Emptying the memory cache
 * while the files stay on disk tells the sources apart.
 */
#include "engine/io/folders.h"
#include "framework/avatars/head_icon.h"
#include "framework/resources/cache_manage.h"
#include "tests/drawing/drawing_test.h"
#include "tests/loopback/web_server.h"
#include "tests/packing/content_test.h"

namespace framework {
namespace {

/// The server's "/<n>" is a picture n pixels wide.
class Avatars : public support::ContentTest {
 protected:
  Avatars() { LoadLabels({"common"}); }

  static Ref<HeadIcon> Show(int userId, const std::string& address) {
    const auto object = SceneObject::Create("Avatar");
    SceneObject::Create("ImgHeadIcon", object)->Add<Image>();
    const auto icon = object->Add<HeadIcon>();
    icon->SetHeadIconInfo(userId, address);
    return icon;
  }
  /// A portrait's name, or a picture's width.
  static std::string Shown(const Ref<HeadIcon>& icon) {
    // No sprite gives an empty string, which Await reads as still waiting. A sprite without a name
    // is taken for a downloaded picture.
    const auto sprite = icon->At<Image>("ImgHeadIcon")->GetSprite();
    return !sprite ? "" : sprite->name.empty() ? std::to_string(sprite->texture->Width()) : sprite->name;
  }
  std::string Await(const Ref<HeadIcon>& icon) {
    return AwaitOutside([&] { return !Shown(icon).empty(); }) ? Shown(icon) : "nothing";
  }
  static void ForgetMemory() { CacheManage::GetInstance()->DestroyNow(); }
  static Path CacheFile(std::string_view name) { return Folders::Data() / "Orbel_HeadIcon" / name; }

  // Handlers run on the server's own threads, hence the atomic. It is declared before the server
  // so that it is destroyed after it.
  std::atomic<int> m_downloads = 0;
  support::WebServer m_server{[this](httplib::Server& server) {
    server.Get("/junk", [](const auto&, auto& response) { response.set_content("junk", "image/png"); });
    server.Get(R"(/(\d+))", [this](const auto& request, auto& response) {
      ++m_downloads;
      const Bytes picture = Bitmap(std::stoi(request.matches[1]), 4, kWhitePixel).EncodePng();
      response.set_content(std::string(AsText(picture)), "image/png");
    });
  }};
};

TEST_F(Avatars, APictureComesFromMemoryThenDiskThenTheServer) {
  // A space, a question mark and %25 would change meaning if the path were treated as a web
  // address along the way.
  Folders::SetData(Folders::Data() / "why? 100%25");
  EXPECT_EQ(Await(Show(7, m_server.Url("/5"))), "5");
  EXPECT_EQ(ReadTextFile(CacheFile("headicon_7_url.dat")), m_server.Url("/5"));
  EXPECT_EQ(Shown(Show(7, m_server.Url("/6"))), "5");
  // With memory empty, the file saved for user 7 answers for the same address and even for a
  // portrait's number.
  for (const std::string& address : {m_server.Url("/5"), std::string("3")}) {
    ForgetMemory();
    EXPECT_EQ(Await(Show(7, address)), "5");
  }
  EXPECT_EQ(m_downloads, 1);
  // The next address differs from the one stored beside the picture, so the file is not reused but
  // fetched again and overwritten.
  ForgetMemory();
  EXPECT_EQ(Await(Show(7, m_server.Url("/6"))), "6");
  EXPECT_EQ(Bitmap::Decode(ReadFile(CacheFile("headicon_7.dat")))->Width(), 6);
}

TEST_F(Avatars, WithoutAPictureAPortraitShows) {
  WriteFile(Folders::Data() / "private.png", Bitmap(9, 9).EncodePng());
  const std::string secret = Folders::Data() / "private.png";
  // The number follows a fixed 0: 12 gives 012 here, and 4 gives 04 in a later test.
  EXPECT_EQ(Shown(Show(1, "12")), "Pwz_lob_grxx_xgtx_tx_012");
  for (const std::string& address : std::vector<std::string>{"99", "", "http://a/b", "file://" + secret, secret}) {
    EXPECT_EQ(Shown(Show(1, address)), "common_avatar_default") << address;
  }
  EXPECT_EQ(Await(Show(1, m_server.Url("/missing"))), "common_avatar_default");
  EXPECT_FALSE(FileExists(CacheFile("headicon_1.dat")));
  EXPECT_EQ(Await(Show(1, m_server.Url("/junk"))), "common_avatar_default");
  EXPECT_EQ(ReadTextFile(CacheFile("headicon_1.dat")), "junk");
}

TEST_F(Avatars, WaitingRequestsShareADownloadAndMayLeave) {
  const auto ahead = Show(1, m_server.Url("/3"));
  const auto leaver = Show(2, m_server.Url("/4")), first = Show(3, m_server.Url("/4"));
  const auto lone = Show(4, m_server.Url("/5")), second = Show(5, m_server.Url("/4"));
  // The download of /4 still goes ahead, because two others wait for it; lone was the only one
  // waiting for /5, so that is never fetched. This leaves /3, /4 and /6, three downloads.
  leaver->GetObject().DestroyNow();
  lone->GetObject().DestroyNow();
  EXPECT_EQ(Await(Show(6, m_server.Url("/6"))), "6");
  EXPECT_EQ(Shown(ahead) + Shown(first) + Shown(second), "344");
  EXPECT_EQ(m_downloads, 3);
}

TEST_F(Avatars, OneUsersPictureNeverBecomesAnothers) {
  const auto icon = Show(1, m_server.Url("/3"));
  // The icon changes hands while the first user's picture is still on its way; the late arrival
  // must neither replace the portrait nor be saved for user 2.
  icon->SetHeadIconInfo(2, "4");
  EXPECT_EQ(Await(Show(3, m_server.Url("/5"))), "5");  // It queued behind the first.
  EXPECT_EQ(Shown(icon), "Pwz_lob_grxx_xgtx_tx_04");
  EXPECT_FALSE(FileExists(CacheFile("headicon_2.dat")));

  ForgetMemory();
  icon->SetHeadIconInfo(3, "");
  icon->ResetHeadIconInfo();
  EXPECT_EQ(Await(Show(4, m_server.Url("/6"))), "6");
  EXPECT_EQ(Shown(icon), "8ball_game_tx_00");
}

TEST_F(Avatars, AClearedSeatsPortraitTakesItsSpritesSizeAndStillFillsItsFrame) {
  LoadLabels({"match"});
  const auto screen = Build(R"({"Canvas": {}})");
  // Each template, its picture, and the frame's width that the picture fills, against the template's own.
  const std::tuple<const char*, const char*, float, float> seats[] = {
      {"match/screens/parts/portrait", "ImgHeadIcon", 168, 168},
      {"match/hud/parts/own_seat", "HeadIcon_Mask/ImgHeadIcon", 82, 96}};
  for (const auto& [name, path, frame, whole] : seats) {
    const auto seat = Instantiate(name, screen);
    const auto icon = seat->Add<HeadIcon>();
    const auto picture = seat->At<Image>(path);
    icon->SetHeadIconImg(picture);
    icon->ClearHeadIcon("8ball_game_tx_00");
    EXPECT_EQ(picture->GetSprite()->name, "8ball_game_tx_00");
    EXPECT_EQ(picture->Frame().Size(), Vec2(96, 96)) << name << ": the empty seat's sprite sets its size";
    RunFrame();
    // Screen pixels per unit of the template, so the check does not depend on the canvas scale.
    // The 96-unit sprite then fills the whole 168-wide portrait but only 82 of the own seat's 96.
    const float unit = (ScreenPoint(seat, {1, 1}).x - ScreenPoint(seat, {0, 0}).x) / whole;
    EXPECT_NEAR(ScreenPoint(&picture->GetObject(), {1, 1}).x - ScreenPoint(&picture->GetObject(), {0, 0}).x,
                frame * unit, 0.5f)
        << name;
    icon->SetHeadIconInfo(5, "7");
    EXPECT_EQ(picture->Frame().Size(), Vec2(96, 96)) << name << ": a portrait keeps it";
  }
}

TEST_F(Avatars, EachPortraitIsItsOwn) {
  Graphics::Open();
  const auto screen = Build(R"({"Canvas": {}, "Image": {"color": "#0b2136"},
    "GridLayout": {"cell": [220, 220], "spacing": [16, 12], "columns": 5, "align": "center"}})");
  for (int number = 0; number <= 13; ++number) {
    const auto seat = Instantiate("kit/avatar", screen);
    const auto icon = seat->Add<HeadIcon>();
    icon->SetHeadIconImg(seat->At<Image>("Picture"));
    number < 13 ? icon->SetHeadIconInfo(number, std::to_string(number)) : icon->ResetHeadIconInfo();
  }
  RunFrame();
  const Bitmap picture = Graphics::Capture();
  support::SaveScreenshot(picture, "avatars");
  std::set<std::array<int, 3>> walls;
  for (const auto& seat : screen->Children()) {
    // A point 12% in from the left at half height samples the background. The set drops repeats,
    // so 14 entries, for portraits 0 to 12 and the reset picture, mean that no two share a colour
    // there.
    const Vec2 point = ScreenPoint(seat, {0.12f, 0.5f});
    const Pixel wall = picture.At(ToInt(point.x), ToInt(point.y));
    walls.insert({wall.r, wall.g, wall.b});
  }
  EXPECT_EQ(walls.size(), 14);
}

}  // namespace
}  // namespace framework

/*
 * Asks for user pictures by address and checks where they come from: memory, the saved files, a
 * local web server or the built-in set. WidthAfterRestart empties the memory by restarting the
 * engine, so what still arrives without a request was read from disk. The server counts requests
 * for its pictures, and their widths tell which one came.
 */
#include <httplib.h>

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "games/shared/user_ui_helper.h"
#include "tests/games/shared/shared_fixture.h"
#include "tests/loopback/web_server.h"

namespace games::shared {
namespace {

class AvatarLookup : public SharedTest {
 protected:
  void Ask(int userId, const std::string& address) {
    // Cleared first, or AwaitAvatar would return at once with the previous picture.
    m_sprite = nullptr;
    UserUIHelper::UserIconSpriteObtain(m_canvas->GetOrAdd<RectTransform>(), userId, address,
                                       [this](std::shared_ptr<Sprite> sprite) { m_sprite = sprite; });
  }
  /// Pixels; 0 when no avatar comes.
  float WidthAfterRestart(const std::string& address) {
    m_sprite = nullptr;
    RestartEngine();
    StartScene();
    Ask(5, address);
    return AwaitAvatar() ? m_sprite->rect.Size().x : 0;
  }
  bool AwaitAvatar() {
    return AwaitOutside([this] { return m_sprite != nullptr; });
  }

  std::shared_ptr<Sprite> m_sprite;
  // Atomic because the server's handlers run on other threads. Declared before m_server, it also
  // outlives them.
  std::atomic<int> m_downloads = 0;
  support::WebServer m_server{[this](httplib::Server& server) {
    server.Get(R"(/wide/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      ++m_downloads;
      response.set_content(std::string(AsText(Bitmap(std::stoi(request.matches[1]), 4).EncodePng())), "image/png");
    });
    server.Get("/junk", [](const auto&, httplib::Response& response) { response.set_content("junk", "image/png"); });
  }};
};

TEST_F(AvatarLookup, APictureIsDownloadedOnceForEachAddress) {
  EXPECT_EQ(WidthAfterRestart(m_server.Url("/wide/8")), 8);
  Ask(5, m_server.Url("/wide/8"));
  // There is no wait here: the picture must be in memory and arrive within the call.
  EXPECT_NE(m_sprite, nullptr);
  EXPECT_EQ(WidthAfterRestart(m_server.Url("/wide/8")), 8);
  EXPECT_EQ(m_downloads, 1);
  EXPECT_EQ(WidthAfterRestart(m_server.Url("/wide/12")), 12);
  EXPECT_EQ(ReadTextFile(Folders::Data() / "Orbel_HeadIcon/headicon_5_url.dat"), m_server.Url("/wide/12"));
}

TEST_F(AvatarLookup, ANumberAndWhatIsNoPictureGiveBuiltInAvatars) {
  Ask(5, "7");
  ASSERT_NE(m_sprite, nullptr);
  EXPECT_EQ(m_sprite->name, "Pwz_lob_grxx_xgtx_tx_07");
  Ask(5, m_server.Url("/junk"));
  ASSERT_TRUE(AwaitAvatar());
  EXPECT_EQ(m_sprite->name, "common_avatar_default");
}

TEST_F(AvatarLookup, AnAddressCannotNameALocalFile) {
  const Path secret = Folders::Data() / "secret.png";
  // A valid picture, so a refusal cannot come from its contents.
  WriteFile(secret, Bitmap(3, 3).EncodePng());
  Ask(1, "file://" + secret.string());
  Ask(1, secret.string());
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Not(testing::Contains(testing::HasSubstr("download icon"))));

  // This download gives the two earlier lookups time to finish before the file of user 1 is looked
  // for.
  Ask(2, m_server.Url("/wide/8"));
  ASSERT_TRUE(AwaitAvatar());
  EXPECT_EQ(m_sprite->rect.Size().x, 8);
  EXPECT_FALSE(FileExists(Folders::Data() / "Orbel_HeadIcon/headicon_1.dat"));
}

}  // namespace
}  // namespace games::shared

/*
 * Serves small files from a temporary folder through the content server and fetches them with the
 * engine's own web requests, comparing bodies or status codes. Each test first sets folders or
 * faults on the shared ContentFiles, then requests a path and waits for it to finish. Two tests
 * also watch a request while it is under way.
 */
#include "engine/io/web_request.h"
#include "engine/pictures/bitmap.h"
#include "standins/server/accounts.h"
#include "standins/server/content/avatars.h"
#include "standins/server/content/content_files.h"
#include "tests/support/engine_test.h"

namespace standins {
namespace {

class ContentServer : public support::EngineTest {
 protected:
  ContentServer() {
    // Four bytes, which later tests count on: a stall is seen at half of them, and two bytes a
    // second make the file last two seconds.
    WriteTextFile(folder / "old/Bundles/a.json", "abcd");
    WriteTextFile(folder / "new/Bundles/a.json", "newer");
    // Lies beside Bundles, so a path that climbs out of the bundle folder would find it.
    WriteTextFile(folder / "old/secret", "secret");
    files.Serve(folder / "old");
  }

  /// The body, or else the status.
  std::string Fetch(const std::string& path) {
    const auto request = WebRequest::Get(servers.content.Url(path));
    EXPECT_TRUE(AwaitOutside([&] { return request->IsDone(); }));
    const WebResponse& response = request->Response();
    return request->Failed() ? std::to_string(response.status) : std::string(AsText(response.body));
  }

  static constexpr char kFile[] = "/update/1.0.1.0.0/Default/a.json";
  // Declared before the servers, so that it is destroyed after them and the files outlast whatever
  // serves them.
  support::TempFolder folder;
  Servers servers;
  // Refers into servers and so must come after it.
  ContentFiles& files = servers.Shared<ContentFiles>();
};

TEST_F(ContentServer, ServesVersionedFoldersAndNothingOutsideThem) {
  files.Serve(folder / "new", "1.0.2.0.0");
  files.Publish("Android_settings.txt", "settings");
  const std::pair<std::string, std::string> cases[] = {
      {"/update/1.0.1.0.0/Default/a.json?0.5", "abcd"},
      {"/update/1.0.2.0.0/Slot/a.json", "newer"},
      {"/update/Android_settings.txt", "settings"},
      {"/update/1.0.1.0.0/Default/a.ver.txt", "404"},
      {"/update/a.json", "404"},
      {"/update/1.0.1.0.0/Default/..%2Fsecret", "404"},
      {"/avatars/5.png", "404"},
  };
  for (const auto& [path, answer] : cases) EXPECT_EQ(Fetch(path), answer) << path;
  // Refused paths count as requests too. The picture is fetched after this check, or the count
  // would be one too high.
  EXPECT_EQ(servers.content.Requests().size(), std::size(cases));
  EXPECT_TRUE(Bitmap::Decode(ToBytes(Fetch(fmt::format("/avatars/{}.png", Accounts::kFirstId)))));
}

TEST_F(ContentServer, SpoilsOnlyTheFilesThatItIsToldTo) {
  // The faults are set once and the file is fetched twice, which tells a fault that passes, as
  // failOnce does, from one that stays.
  const std::tuple<FileFaults, std::string, std::string> cases[] = {
      {{.missing = true}, "404", "404"},
      {{.blank = true}, " ", " "},
      {{.failOnce = true}, "500", "abcd"},
      {{.corrupt = true}, "abbd", "abbd"},
      {{.only = ".hash", .missing = true}, "abcd", "abcd"},
  };
  for (const auto& [faults, first, second] : cases) {
    files.SetFaults(faults);
    EXPECT_EQ(Fetch(kFile), first);
    EXPECT_EQ(Fetch(kFile), second);
  }
}

TEST_F(ContentServer, AStalledFileGoesOnWhenTheSwitchIsOff) {
  files.SetFaults({.stall = true});
  const auto request = WebRequest::Get(servers.content.Url(kFile));
  // The stall must be seen before it is lifted, or the file could arrive whole without ever having
  // stopped.
  ASSERT_TRUE(AwaitOutside([&] { return request->Progress() == 0.5f; }));
  files.SetFaults({});
  ASSERT_TRUE(AwaitOutside([&] { return request->IsDone(); }));
  EXPECT_EQ(AsText(request->Response().body), "abcd");
}

TEST_F(ContentServer, AThrottledFileTakesItsTimeOnTheEnginesClock) {
  files.SetFaults({.bytesPerSecond = 2});
  const double start = Clock::Real();
  const auto request = WebRequest::Get(servers.content.Url(kFile));
  ASSERT_TRUE(AwaitOutside([&] { return request->IsDone(); }, 0.1));
  EXPECT_GE(Clock::Real() - start, 2 - 1e-6) << "four bytes at two a second";
  EXPECT_EQ(AsText(request->Response().body), "abcd");
}

}  // namespace
}  // namespace standins

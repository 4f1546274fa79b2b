/*
 * Tests the picture cache against a local web server, and the small note files that scripts keep
 * through the same class. The server's counter is the main witness: its value becomes the content
 * of the picture, so an answer tells which download it came from. Files are aged by setting their
 * modification time instead of waiting.
 */
#include <sys/resource.h>
#include <utime.h>

#include <csignal>

#include "engine/io/files.h"
#include "tests/loopback/web_server.h"
#include "tests/packing/script_test.h"
#include "tests/support/engine_test.h"
#include "ui/widgets/raw_image_download.h"

namespace ui {
namespace {

struct Requester : Object, IUIRawImageDownLoadInterface {
  void CallBackRawImageDownLoad(int result, const std::string& filePath, const std::string&) override {
    // The file is read while the callback runs, so an answer keeps the content of that moment even
    // if the file is replaced later.
    answers.push_back(result == 0 ? ReadTextFile(filePath) : "failed");
  }
  std::vector<std::string> answers;
};

/// Writing a file beyond so many bytes fails while it lasts.
class DiskLimit {
 public:
  // The signal must be ignored before the limit drops. By default SIGXFSZ ends the process;
  // ignored, the write merely fails with an error.
  explicit DiskLimit(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    // Only the soft limit is lowered. Keeping the hard one lets the destructor raise it again
    // without privileges. The limit holds for the whole process, so keep the object's scope short.
    const rlimit limit{bytes, m_old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskLimit() {
    // The limit goes back first, so there is no moment when it is in force with the signal's old
    // handler.
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_signal);
  }

 private:
  rlimit m_old{};
  void (*m_signal)(int);
};

constexpr size_t kLarge = 1 << 17;

using ImageCache = support::EngineTest;

TEST_F(ImageCache, SharesADownloadKeepsItWhileFreshAndFallsBackOnAStaleCopy) {
  std::atomic<int> served = 0;
  support::WebServer server([&](httplib::Server& routes) {
    routes.Get("/a", [&](const auto&, auto& response) { response.set_content(std::to_string(++served), "image/png"); });
    routes.Get("/large", [&](const auto&, auto& response) {
      ++served;
      response.set_content(std::string(kLarge, 'x'), "image/png");
    });
  });
  support::TempFolder folder;
  const auto cache = UIRawImageDownLoad::Create(folder / "cache", 7200);
  // Ages the cached file, then asks twice for the same name before waiting. Both requesters must
  // hear the same content, and the counter shows that one download served them. On a first fetch
  // there is no file yet and utime simply fails.
  const auto fetch = [&](const std::string& name, const std::string& path, int minutesOld) {
    const time_t written = Clock::UtcSeconds() - 60 * minutesOld;
    const utimbuf times{written, written};
    utime((cache->strCachePath + name).c_str(), &times);
    Requester first, second;
    for (Requester* requester : {&first, &second}) cache->Download(name, server.Url(path), requester);
    EXPECT_TRUE(AwaitOutside([&] { return !second.answers.empty(); }));
    EXPECT_EQ(first.answers, second.answers);
    return first.answers.at(0);
  };
  EXPECT_EQ(fetch("sub/a.png", "/a", 0), "1");
  // At 7199 minutes the copy is still fresh; at 7200 it is fetched again.
  EXPECT_EQ(fetch("sub/a.png", "/a", 7199), "1");
  EXPECT_EQ(fetch("sub/a.png", "/a", 7200), "2");
  // No route answers this path, so the stale copy is served instead.
  EXPECT_EQ(fetch("sub/a.png", "/gone", 7200), "2");
  {
    // A disk too full for the new picture.
    const DiskLimit limit(kLarge / 2);
    // The picture has 131072 bytes and the limit is 65536, so saving fails and the old copy must
    // survive whole.
    EXPECT_EQ(fetch("sub/a.png", "/large", 7200), "2");
  }
  EXPECT_EQ(fetch("b.png", "/gone", 0), "failed");
  EXPECT_EQ(fetch("../out.png", "/a", 0), "failed");
  // Two pictures and the large one. The name that leaves the cache folder failed without reaching
  // the server.
  EXPECT_EQ(served, 3);
}

using ImageCacheScripts = support::ScriptTest;

TEST_F(ImageCacheScripts, KeepTheirOneLineNotes) {
  support::TempFolder folder;
  Lua(fmt::format(R"(folder = "{}/notes/"
    UIRawImageDownLoad.SetTime(folder .. "time", 1735430400)
    UIRawImageDownLoad.SetUrl(folder .. "url", "http://example.test/a.png"))",
                  folder.Path().string()));
  EXPECT_EQ(ReadTextFile(folder / "notes/time"), "1735430400\n");
  EXPECT_EQ(Lua("return UIRawImageDownLoad.GetTime(folder .. 'time')"), Value(1735430400));
  EXPECT_EQ(Lua("return UIRawImageDownLoad.GetUrl(folder .. 'url')"), Value("http://example.test/a.png"));
  // Text that is no number reads as 0 and leaves the log line checked at the end.
  EXPECT_EQ(Lua("return UIRawImageDownLoad.GetTime(folder .. 'url')"), Value(0));
  // Missing files give 0 and an empty text, joined to "0".
  EXPECT_EQ(Lua("return UIRawImageDownLoad.GetTime(folder .. 'none') .. UIRawImageDownLoad.GetUrl(folder .. 'none')"),
            Value("0"));
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Contains(testing::StartsWith("Exception=")));
}

}  // namespace
}  // namespace ui

/*
 * Checks the log file that the synchronous and asynchronous loggers share by name, and the
 * profiler's text line. A logger is added to a scene object, entries go through the global Log,
 * and the tests then read the file back from disk. They cover when a leftover file is kept, when
 * buffered entries reach the disk and how reads behave at the limits. Expected texts depend on the
 * fixture's clock standing at a known time.
 */
#include "content/logs/custom_profiler.h"
#include "content/logs/loggers.h"
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"
#include "tests/packing/content_test.h"

namespace content {
namespace {

using namespace testing;

class Logs : public support::ContentTest {
 protected:
  template <class T>
  static engine::Ref<T> Make() {
    return SceneObject::Create("Logger")->Add<T>();
  }
  size_t LineCount() const { return SplitLines(ReadTextFile(file)).size(); }

  const Path file = Folders::Data() / "corvalelog.txt";
  const std::string fresh = "2023-11-14-22-13-20\n";
};

template <class T>
class EitherLogger : public Logs {};
using Loggers = testing::Types<SyncLogger, AsyncLogger>;
TYPED_TEST_SUITE(EitherLogger, Loggers);

TYPED_TEST(EitherLogger, WritesEverythingButWarningsByTheEnd) {
  Logs::Make<TypeParam>();
  Log::Warning("dropped");
  Log::Write({LogLevel::Error, "错误", "a trace"});
  // The file holds the start stamp, then an entry with the file's own path, then the logged
  // entries. The warning is absent, and the error's trace follows on its own line.
  std::string expected =
      fmt::format("{0}{1} {2}\n{1} 错误\na trace\n", this->fresh, "2023-11-14-22h13m20s", this->file.string());
  for (int i = 0; i < 250; ++i) {
    Log::Info("{}", i);
    expected += fmt::format("2023-11-14-22h13m20s {}\n", i);
  }
  this->RunFrame(11);  // The asynchronous logger is now in the middle of a write.
  this->RestartEngine();
  EXPECT_EQ(ReadTextFile(this->file), expected);
}

TEST_F(Logs, TheFileIsStartedAnewAfterThreeDays) {
  // The limit is inclusive. The clock reads 2023-11-14 22:13:20, so a stamp of 11-11 22:13:20 is
  // exactly 259200 seconds old and the file is kept, while one second more starts it anew. An
  // unreadable or impossible stamp also starts it anew, but an empty first line keeps the file.
  const std::pair<std::string, bool> cases[] = {
      {"2023-11-11-22-13-20\nold\n", true},
      {"2023-11-11-22-13-19\nold\n", false},
      {"garbage\nold\n", false},
      {"2023-13-40-0-0-0\n", false},
      {"\nold\n", true},
  };
  for (const auto& [text, kept] : cases) {
    WriteTextFile(file, text);
    const auto logger = Make<SyncLogger>();
    EXPECT_EQ(ReadTextFile(file), kept ? text : fresh) << text;
    // Removed at once, so that the next case's logger is the only one working on the file.
    logger->DestroyNow();
  }
}

TEST_F(Logs, TheSynchronousLoggerWritesAtItsThresholdAndReadsBack) {
  const auto logger = Make<SyncLogger>();
  Log::Info(Join(std::vector<std::string>(2000, "字"), ""));  // 6000 bytes, but fewer characters.
  EXPECT_EQ(logger->GetLogLength(), fresh.size());
  // The 2000 characters above stayed in memory, leaving just the 20-byte stamp line on disk. These
  // 2100 bring the total past 4100, which crosses the threshold and writes everything.
  Log::Info(std::string(2100, 'x'));
  const std::string all = ReadTextFile(file);
  EXPECT_THAT(all, EndsWith("xx\n"));

  // Offset 5 skips "2023-", and the next five bytes of the stamp are "11-14".
  EXPECT_EQ(logger->ReadLog(5, 5), "11-14");
  EXPECT_EQ(logger->ReadLog(0, INT64_MAX), all);
  EXPECT_EQ(logger->ReadLog(INT64_MAX, 10), "");
  std::filesystem::remove(file);
  EXPECT_EQ(logger->ReadLog(-1, 10), "");
  EXPECT_EQ(logger->ReadLog(0, 10), "");
  // One error is logged across all the reads above, although several of them return nothing.
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(StartsWith("读取log错误")));
}

TEST_F(Logs, TheAsynchronousLoggerWritesAHundredEntriesEveryTenSeconds) {
  Make<AsyncLogger>();
  for (int i = 0; i < 250; ++i) Log::Info("entry");
  // A round begins on the first frame more than ten seconds after the one that began the last, so each comes up to a
  // frame later than a multiple of ten seconds.
  const double start = Clock::Real();
  // Counts include the stamp line: 1 + 100, then 1 + 200. The path entry makes 251 entries in all,
  // so the third round writes the remaining 51 and ends at 252.
  for (const auto& [lines, round] : {std::pair<size_t, int>{101, 1}, {201, 2}, {252, 3}}) {
    // Stops 0.1 seconds short of the round to see that it has not been written early, then runs
    // 0.2 seconds past it.
    RunFor(start + 10 * round - 0.1 - Clock::Real());
    EXPECT_LT(LineCount(), lines);
    RunFor(0.3);
    EXPECT_TRUE(AwaitOutside([&] { return LineCount() == lines; }));
  }
}

TEST_F(Logs, TheProfilerSmoothsTheFrameRate) {
  const auto profiler = Make<CustomProfiler>();
  profiler->SetFpsUpdateFactor(0.5f);
  RunFrames(2);
  EXPECT_THAT(profiler->Line(), MatchesRegex(R"(\(45fps, heap_mem:[0-9.,]+Mb,max_heap_mem:[0-9.,]+Mb\))"));
}

}  // namespace
}  // namespace content

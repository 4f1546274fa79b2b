/*
 * Checks what is kept on disk: files, preferences, credentials and deployment settings. The tests
 * write to the data folder of the fixture and restart the engine to see what was really saved.
 * Failure must leave the earlier state whole, for a file as for the settings in memory.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/io/credentials.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Storage = support::EngineTest;

TEST_F(Storage, BeingKilledWhileWritingLeavesTheOldFileWhole) {
  // The folders do not exist yet, and the write has to create them.
  const Path file = Folders::Data() / "new/folder/save.txt";
  WriteTextFile(file, "old");
  const auto dieHalfWay = [&] {
    // Past 500 bytes the system kills the process with SIGXFSZ, halfway through the 1000. The
    // second limit keeps it from leaving a core dump.
    const rlimit half{500, 500}, none{0, 0};
    setrlimit(RLIMIT_FSIZE, &half);
    setrlimit(RLIMIT_CORE, &none);
    WriteFile(file, Bytes(1000));
  };
  // This runs in a child process, so neither the limits nor the death reach the test itself.
  EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGXFSZ), "");
  // Writing straight into the file would have left it cut short.
  EXPECT_EQ(ReadTextFile(file), "old");
  EXPECT_THROW(WriteTextFile(file / "below_a_file", ""), FileError);
  EXPECT_THROW(ReadFile(file.parent_path()), FileError);
}

TEST_F(Storage, APathFromOutsideCannotLeaveItsFolder) {
  // Two dots are refused as a whole path part, not as the beginning of a name.
  EXPECT_EQ(JoinInside("/cache", "a/..b"), "/cache/a/..b");
  using namespace std::string_view_literals;
  // These are string views because the last path contains a zero byte, where a C string would end.
  // A backslash counts as a separator too.
  for (const auto path : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "..\\b"sv, "a\0b"sv}) {
    EXPECT_THROW(JoinInside("/cache", path), FileError) << path;
  }
  Folders::SetPackaged("/app");
  // The part after assets is looked up in the packaged folder. The place of the archive and the
  // query are dropped.
  EXPECT_EQ(Folders::FileAt("jar:file:///any/base.apk!/assets/Bundles/a.json?12"), "/app/Bundles/a.json");
  EXPECT_FALSE(Folders::FileAt(Folders::PackagedAddress() + "/../secret"));
  EXPECT_FALSE(Folders::FileAt("http://host/a"));
}

TEST_F(Storage, PreferencesKeepTheirKindAndAreSavedAtPauseAndQuit) {
  Preferences::SetInt("level", -3);
  // Setting a value changes memory alone. The pause below is what writes the file.
  EXPECT_FALSE(FileExists(Folders::Data() / "preferences.txt"));
  Engine::SetPaused(true);
  EXPECT_TRUE(FileExists(Folders::Data() / "preferences.txt"));
  Preferences::SetFloat("volume", 0.1f);
  // The key holds the separator and a line break, and the value a byte that is not UTF-8 and text
  // that looks like an escape. %41 must not come back as A.
  Preferences::SetText("a=b\n", "line\n\xFF%41");
  Preferences::SetText("gone", "1");
  Preferences::Remove("gone");

  // The values set since the pause are on disk only if quitting saves them.
  RestartEngine();
  EXPECT_EQ(Preferences::GetInt("level"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetText("a=b\n"), "line\n\xFF%41");
  // The level is stored as a number, so asking for text gives the fallback.
  EXPECT_EQ(Preferences::GetText("level", "other kind"), "other kind");
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Storage, CredentialsAreWrittenAtOnceForTheOwnerOnly) {
  using std::filesystem::perms;
  ASSERT_TRUE(Credentials::Set("password", "hunter2"));
  // Checked before the restart, so the file must exist without waiting for a pause or quit.
  EXPECT_EQ(status(Folders::Data() / "credentials.txt").permissions(), perms::owner_read | perms::owner_write);
  RestartEngine();
  EXPECT_EQ(Credentials::Find("password"), "hunter2");
}

TEST_F(Storage, ABadDeploymentFileNamesItsLineAndSetsNothing) {
  const Path file = Folders::Data() / "deployment.conf";
  // Spaces around key and value are dropped, and the first equals sign divides them, leaving a=b.
  WriteTextFile(file, "# keys\n web.key = a=b \n");
  Deployment::Load(file);
  WriteTextFile(file, "web.key = other\n\noops\n");
  EXPECT_THAT([&] { Deployment::Load(file); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("conf:3")));
  // The first line of the bad file was valid, yet it must not be set, so the file has to be read
  // through before anything is applied.
  EXPECT_EQ(Deployment::Get("web.key"), "a=b");
}

}  // namespace
}  // namespace engine

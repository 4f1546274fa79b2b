// Content updates of real clients that are killed midway, against the stand-in content server as a process.

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/core/types/convert.h"
#include "engine/core/types/json.h"
#include "engine/io/folders.h"
#include "tests/processes/stand_ins.h"
#include "tests/support/refusing_port.h"

namespace launcher {
namespace {

using namespace engine;
using namespace support;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

/// The module's own content, packed again with a later script in the default package and in "Slot", more bytes in
/// each, so that a bundle of each takes a while to come, and one more text in the label "common".
const Path& LaterContent() {
  static const TempFolder folder;
  static const bool packed = [] {
    const Path build = Folders::Packaged() / "..", assets = folder / "assets";
    fs::copy(ASSETS_FOLDER, assets, fs::copy_options::recursive);
    fs::copy(build / "pack_cache", folder / "cache", fs::copy_options::recursive);
    WriteTextFile(assets / "default/Lua/News.lua", R"(Log.Info("News: later"))");
    WriteTextFile(assets / "default/noise.txt", ToHex(SecureRandom(300'000)));
    const Path reels = assets / "slot/Lua/SlotReels.lua";
    WriteTextFile(reels, "-- later\n" + ReadTextFile(reels));
    WriteTextFile(assets / "slot/noise.txt", ToHex(SecureRandom(300'000)));
    WriteTextFile(assets / "common/later.txt", "A label of the start through the catalog changes too.");
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // As for the build's own run of the packer.
    Process packer("billiards-pack", {assets, folder / "content", "--key", build / "../content_signing.key", "--cache",
                                      folder / "cache", "--stamp", PACKER_STAMP});
    return packer.Wait() == 0;
  }();
  EXPECT_TRUE(packed);
  return folder.Path();
}

/// The largest bundle of the later content that the app does not ship, of those whose name begins so.
std::string LargestNewBundle(std::string_view prefix) {
  std::string largest;
  uintmax_t size = 0;
  for (const auto& file : fs::directory_iterator(LaterContent() / "content/Bundles")) {
    const std::string name = file.path().filename();
    if (!name.starts_with(prefix) || FileExists(Folders::Packaged() / "Bundles" / name)) continue;
    if (file.file_size() > size) std::tie(largest, size) = std::pair(name, file.file_size());
  }
  return largest;
}

/// A package and how a client updates it: the default one through the scripted start, whose prompt the automatic
/// player confirms, or "Slot" through the developer's package harness.
struct Package {
  const char* name;
  std::vector<std::string> options;
  const char* bundlePrefix;
  const char* catalog;
  const char* contentTaken;  ///< Logged once the package's content is in use.
  const char* laterContent;  ///< Logged then, by the later content only.
};

const Package kDefault{"Default",       {"--scene", "ScriptGallery", "--auto-play", "--speed", "4"},
                       "default_",      "catalog_Android_1.json",
                       "OnClassLoaded", "News: later"};
const Package kSlot{"Slot",
                    {"--scene", "TestDLC"},
                    "slot_",
                    "catalog_Android_1_Slot.json",
                    "LoadSceneSucceed path: Slot-SceneStreamed/SlotScene",
                    " SlotReels:  -- later"};

/// Where a run is killed: reached by a fault that stalls the content server, and a line that it or the client logs.
struct KillPoint {
  const char* name;
  std::vector<std::string> faults;
  bool newContent;  ///< What the next run without a server has.
};

const KillPoint kPoints[] = {
    // The hash said that there is an update; not a byte of the catalog has come. The first catalog is the mirror's.
    {"AfterTheHash", {"files:only=.json", "files:after=1", "files:stall-after=0"}, false},
    {"AfterTheCatalog", {"files:only=.bundle", "files:stall-after=0"}, false},
    {"InABundle", {"files:stall"}, false},
    {"AfterTheLastBundle", {}, true},
};

void PrintTo(const Package& package, std::ostream* out) { *out << package.name; }
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

class KilledUpdate : public testing::TestWithParam<std::tuple<Package, KillPoint>> {
 protected:
  KilledUpdate() {
    for (std::string line : SplitLines(m_server.Output())) {
      if (line.starts_with("deployment=")) m_deployment = line.substr(line.find('=') + 1);
    }
    // The same settings, with a content server that refuses every connection.
    std::vector<std::string> lines = SplitLines(ReadTextFile(m_deployment));
    for (std::string& line : lines) {
      if (line.starts_with("cdn = ")) line = "cdn = " + m_nowhere.Url("/update/1.1.0.0/Default");
    }
    WriteTextFile(m_data.Path() / "offline.conf", Join(lines, "\n") + "\n");
  }

  const Package& ThePackage() const { return std::get<0>(GetParam()); }
  const KillPoint& ThePoint() const { return std::get<1>(GetParam()); }

  std::unique_ptr<Process> StartClient(bool online) {
    std::vector<std::string> options = ThePackage().options;
    const Path deployment = online ? Path(m_deployment) : m_data.Path() / "offline.conf";
    options.insert(options.end(), {"--deployment", deployment, "--headless", "--data-dir", m_data.Path() / "data"});
    return std::make_unique<Process>("billiards", options);
  }

  void SetFaults(const std::vector<std::string>& faults) {
    const std::string line = Join(faults, " ");
    const size_t before = m_server.Output().size();
    m_server.Write(line + "\n");
    ASSERT_TRUE(Eventually([&] { return Contains(m_server.Output().substr(before), "faults=" + line + "\n"); }));
  }

  size_t ServerLogged(const std::string& text) const {
    const std::string log = m_server.Log();
    size_t count = 0;
    for (size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  /// Runs the client until its package's content is in use, and says whether that content was the later one.
  bool RunsLaterContent(bool online) {
    const auto client = StartClient(online);
    EXPECT_TRUE(client->Logs(ThePackage().contentTaken)) << (online ? "online" : "offline");
    if (online) {
      // The update is finished, and a scripted start begins again with what it brought.
      EXPECT_TRUE(client->Logs(ThePackage().laterContent));
      EXPECT_TRUE(client->Logs(ThePackage().contentTaken));
    }
    const std::string log = client->Log();
    EXPECT_THAT(log, Not(HasSubstr("Cannot fetch")));
    EXPECT_THAT(log, Not(HasSubstr("没有读取到代码文件")));
    EXPECT_THAT(log, Not(HasSubstr("exception:")));
    return Contains(log, ThePackage().laterContent);
  }

  TempFolder m_data;
  RefusingPort m_nowhere;
  ServerProcess m_server{{"--content", (LaterContent() / "content").string(), "--fault-input"}};
  std::string m_deployment;
};

TEST_P(KilledUpdate, TheNextRunsHaveOneWholeVersionAndAnOnlineOneFinishesTheUpdate) {
  const Package& package = ThePackage();
  const KillPoint& point = ThePoint();
  std::vector<std::string> faults = point.faults;
  if (point.name == std::string_view("InABundle"))
    faults.push_back("files:only=" + LargestNewBundle(package.bundlePrefix));
  SetFaults(faults);

  {
    const auto client = StartClient(true);
    const std::string catalogAnswered = fmt::format("{}\": 200", package.catalog);
    if (point.name == std::string_view("AfterTheHash")) {
      ASSERT_TRUE(Eventually([&] { return ServerLogged(catalogAnswered) == 2; }));
    } else if (point.name == std::string_view("AfterTheCatalog")) {
      ASSERT_TRUE(Eventually([&] { return ServerLogged(".bundle\": 200") > 0; }));
    } else if (point.name == std::string_view("InABundle")) {
      ASSERT_TRUE(Eventually([&] { return ServerLogged(LargestNewBundle(package.bundlePrefix) + "\": 200") > 0; }));
    } else {
      ASSERT_TRUE(client->Logs("UpdateAssetImpl Done"));
    }
    client->Kill();
  }
  SetFaults({});

  EXPECT_EQ(RunsLaterContent(false), point.newContent) << "offline, after the kill";
  EXPECT_EQ(RunsLaterContent(false), point.newContent) << "offline, once more";
  EXPECT_TRUE(RunsLaterContent(true)) << "online";
  EXPECT_TRUE(RunsLaterContent(false)) << "offline, after the update";
}

INSTANTIATE_TEST_SUITE_P(Each, KilledUpdate,
                         testing::Combine(testing::Values(kDefault, kSlot), testing::ValuesIn(kPoints)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

/// The start that a host record drives takes the later main catalog and fetches only its labels' bundles, whether it
/// runs to its end or is killed in the one that changed; a scripted start after it, in the same data folder, still has
/// one whole version of the default package, and an online one finishes the update.
class CatalogStartFirst : public KilledUpdate {};

TEST_P(CatalogStartFirst, LeavesTheScriptedStartOneWholeVersion) {
  const std::string changed = LargestNewBundle("common_");
  const bool killInTheBundle = !ThePoint().faults.empty();
  if (killInTheBundle) SetFaults({"files:stall", "files:only=" + changed});
  {
    Process client("billiards", {"--start-record", m_server.StartRecord("eightball", 1), "--headless", "--data-dir",
                                 m_data.Path() / "data"});
    if (killInTheBundle) {
      ASSERT_TRUE(Eventually([&] { return ServerLogged(changed + "\": 200") > 0; }));
    } else {
      ASSERT_TRUE(client.Logs("Load scene "));
    }
    client.Kill();
  }
  SetFaults({});

  EXPECT_FALSE(RunsLaterContent(false)) << "offline, after the start through the catalog";
  EXPECT_TRUE(RunsLaterContent(true)) << "online";
  EXPECT_TRUE(RunsLaterContent(false)) << "offline, after the update";
}

INSTANTIATE_TEST_SUITE_P(Each, CatalogStartFirst,
                         testing::Combine(testing::Values(kDefault),
                                          testing::Values(kPoints[2], KillPoint{"ToItsEnd", {}, false})),
                         [](const auto& info) { return std::string(std::get<1>(info.param).name); });

/// The start that a host record drives, which reads the main catalog and the game's labels.
TEST(StartThroughTheCatalog, FetchesOnlyTheChangedBundlesAndFailsClearlyWithoutItsServer) {
  ServerProcess server({"--content", (LaterContent() / "content").string()});
  {
    ClientProcess client(server.StartRecord("eightball", 1), ClientProcess::Picture::None);
    ASSERT_TRUE(client.Logs("[8ball] download file num:"));
  }
  std::vector<std::string> fetched;
  for (const std::string& line : SplitLines(server.Log())) {
    if (Contains(line, ".bundle\""))
      fetched.push_back(std::string(SplitOnce(SplitOnce(line, "Default/").second, "\"").first));
  }
  EXPECT_THAT(fetched, testing::ElementsAre(LargestNewBundle("common_")));

  const RefusingPort nowhere;
  const TempFolder folder;
  const std::string record = ReadTextFile(server.StartRecord("eightball", 1));
  const auto address = FromValue<std::string>(ParseJson(record)["szResourceUrl"]);
  ASSERT_THAT(address, testing::StartsWith("http://"));
  WriteTextFile(folder / "record.json", Replace(record, address, nowhere.Url("/update/1.1.0.0/Default")));
  ClientProcess client(folder / "record.json", ClientProcess::Picture::None);
  EXPECT_TRUE(client.Logs("The start has failed: Check content catalog failed!"));
  EXPECT_THAT(client.Log(), HasSubstr("Cannot fetch catalog_Android_1.hash"));
}

}  // namespace
}  // namespace launcher

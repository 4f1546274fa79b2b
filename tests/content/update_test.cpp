/*
 * Takes packages through updates from a server that holds a later version, including failures at
 * each stage. The usual path is Size to check, Update to fetch, then ScriptAfterRestart, which
 * starts the engine again and asks Lua whether the script is "packaged" or "updated". An update
 * therefore counts by what the next run loads, not by what it reports. Progress ends at 1 on
 * success and at -1 on failure. Tests change the server by serving another folder, setting faults
 * or destroying it.
 */
#include "engine/io/deployment.h"
#include "standins/server/content/content_files.h"
#include "tests/content/package_fixture.h"
#include "tests/support/refusing_port.h"

namespace content {
namespace {

using namespace testing;
using standins::FileFaults;

/// The server has a later version, in which one script of each package differs.
class Updates : public PackageTest {
 protected:
  Updates() {
    content.PackInto(later / "content", {{"default/Lua/first.lua", "Default = 'updated'"},
                                         {"extra/Lua/script.lua", "Extra = 'updated'"},
                                         {"slot/Lua/script.lua", "Slot = 'updated'"}});
    Server().Serve(later / "content");
    // The engine started before this server's address was known, so it is restarted with the
    // address in place.
    Restart();
  }

  // Usable only while servers holds a value; after servers.reset() a call would dereference an
  // empty optional.
  standins::ContentFiles& Server() { return servers->Shared<standins::ContentFiles>(); }

  // The content and the address have to be in place before Init runs. An empty argument means the
  // normal server, whose address is remembered in cdn and can be given even after the server is
  // gone.
  void Restart(const std::string& server = {}) {
    RestartEngine();
    content.Install();
    Deployment::Set("cdn", server.empty() ? cdn : server);
    Await(Files().Init());
  }

  /// What the package's script says, in a new run of the app.
  engine::Value ScriptAfterRestart(const std::string& name, const std::string& server = {}) {
    Restart(server);
    // Scripts are loaded only if the environment was set up; otherwise the Lua global stays nil
    // and the comparison in the test fails.
    if (Await(Package(name).SetUpEnv())) Await(Package(name).SetUpLua());
    return Lua("return " + name);
  }

  // Gives -1 if the check failed, 0 if there is nothing to fetch, and otherwise the bytes to
  // download.
  int64_t Size(const std::string& name) {
    Await(Package(name).CheckUpdate());
    return Package(name).GetDownloadSize();
  }

  // Collects every progress value in order, so that tests can check the last one and whether
  // anything came before it.
  std::vector<float> Update(const std::string& name) {
    std::vector<float> reports;
    Await(Package(name).UpdateAsset([&](float value) { reports.push_back(value); }));
    return reports;
  }

  // Looks through all requests the server has recorded, so calls made earlier in the same test
  // count too.
  std::vector<std::string> Requested(std::string_view ending) const {
    std::vector<std::string> paths;
    for (const auto& request : servers->content.Requests()) {
      if (request.path.ends_with(ending)) paths.push_back(request.path);
    }
    return paths;
  }

  support::TempFolder later;
  // Optional so that a test can take the server down with reset(). It must be declared before cdn,
  // whose initialiser asks the running server for its address.
  std::optional<standins::Servers> servers{std::in_place};
  const std::string cdn = Server().Address();
};

// What one package's update should touch: the path of its catalog and the beginnings of the names
// of its changed bundles.
struct Change {
  std::string package, catalog;
  std::vector<std::string> bundles;
};
// GoogleTest finds this by argument-dependent lookup and shows the package's name instead of raw
// bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.package; }

class PackageUpdates : public Updates, public WithParamInterface<Change> {
 protected:
  const std::string name = GetParam().package;
};

// Extra has no case of its own here: it is attached to the main catalog, so its changed script
// bundle arrives with Default's update.
INSTANTIATE_TEST_SUITE_P(
    Each, PackageUpdates,
    Values(Change{"Default", "/update/1.3.0.0/Default/catalog_Android_1.json", {"default_Lua_", "extra_Lua_"}},
           Change{"Slot", "/update/1.3.0.0/Slot/catalog_Android_1_Slot.json", {"slot_Lua_"}}));

TEST_P(PackageUpdates, OnlyTheChangedBundlesAreSizedAndFetchedAndTheyOutlastARestart) {
  std::vector<std::string> changed;
  int64_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(later / "content/Bundles")) {
    for (const std::string& bundle : GetParam().bundles) {
      if (!file.path().filename().string().starts_with(bundle)) continue;
      changed.push_back("/update/1.1.0.0/Default" / file.path().filename());
      bytes += file.file_size();
    }
  }
  // Guards the comparisons below: a prefix that matched no file, or two, would make the expected
  // paths and bytes wrong.
  ASSERT_EQ(changed.size(), GetParam().bundles.size());

  // No check has run yet, and -1 keeps that apart from 0, which means up to date.
  EXPECT_EQ(Package(name).GetDownloadSize(), -1);
  EXPECT_EQ(Size(name), bytes);
  const std::vector<float> reports = Update(name);
  EXPECT_TRUE(std::ranges::is_sorted(reports));
  EXPECT_EQ(reports.back(), 1);
  EXPECT_EQ(Size(name), 0);
  EXPECT_THAT(Requested(".bundle"), UnorderedElementsAreArray(changed));
  // The catalog is fetched twice over the three calls above, not three times.
  EXPECT_THAT(Requested(".json"), ElementsAre(GetParam().catalog, GetParam().catalog));
  for (const auto& request : servers->content.Requests()) {
    // Bundle requests carry no query, and all other requests must carry one.
    EXPECT_EQ(request.query.empty(), request.path.ends_with(".bundle")) << request.path;
  }

  // With the server gone, "updated" can only come from what the update stored on disk.
  servers.reset();
  EXPECT_EQ(ScriptAfterRestart(name), engine::Value("updated"));
}

TEST_P(PackageUpdates, WithTheServerDownTheUpdateFailsAndPackagedContentLoads) {
  servers.reset();
  EXPECT_EQ(Size(name), -1);
  EXPECT_THAT(Update(name), ElementsAre(-1));
  EXPECT_EQ(ScriptAfterRestart(name), engine::Value("packaged"));
}

TEST_P(PackageUpdates, ATamperedBundleFailsAndItsScriptNeverRuns) {
  Server().SetFaults({.only = ".bundle", .corrupt = true});
  const std::vector<float> reports = Update(name);
  EXPECT_EQ(reports.back(), -1);
  // Progress may be reported before the damage is found, but completion must not be.
  EXPECT_THAT(reports, Each(Lt(1)));
  // Loads in the same run, straight after the failure, to show that the damaged bundle is not used
  // even before a restart.
  if (Await(Package(name).SetUpEnv())) Await(Package(name).SetUpLua());
  EXPECT_EQ(Lua("return " + name), engine::Value("packaged")) << "in this run";
  EXPECT_EQ(ScriptAfterRestart(name), engine::Value("packaged"));

  Server().SetFaults({});
  EXPECT_EQ(Update(name).back(), 1);
  EXPECT_EQ(ScriptAfterRestart(name), engine::Value("updated"));
}

TEST_P(PackageUpdates, ABadCatalogFailsAndLeavesTheOldOneUntilAGoodOneComes) {
  // A missing, a blank and a corrupted catalog must all end alike. Each pass finishes with a
  // restart, so the next fault meets a fresh run.
  for (const FileFaults& faults : {FileFaults{.only = ".json", .missing = true},
                                   {.only = ".json", .blank = true},
                                   {.only = ".json", .corrupt = true}}) {
    Server().SetFaults(faults);
    EXPECT_EQ(Size(name), -1);
    EXPECT_THAT(Update(name), ElementsAre(-1));
    EXPECT_EQ(ScriptAfterRestart(name), engine::Value("packaged"));
  }
  Server().SetFaults({});
  EXPECT_GT(Size(name), 0);
  EXPECT_EQ(Update(name).back(), 1);
}

TEST_P(PackageUpdates, ARunEndedWhileTheBundlesComeIsFollowedByTheOldContentUntilAnUpdateCompletes) {
  Server().SetFaults({.only = ".bundle", .stall = true});
  // Not awaited, since the stalled bundle would keep it from finishing. The null callback shows
  // that progress reports are optional.
  StartRoutine(Owner::Nobody(), Package(name).UpdateAsset(nullptr));
  ASSERT_TRUE(AwaitOutside([&] { return !Requested(".bundle").empty(); }));
  RestartEngine();  // As a kill ends it: nothing settles.
  Server().SetFaults({});

  // Nothing answers at this address, so the next two starts have to manage with what is on the
  // device. The second start shows that the first left the state sound.
  const support::RefusingPort nowhere;
  EXPECT_EQ(ScriptAfterRestart(name, nowhere.Url("/update/1.1.0.0/Default")), engine::Value("packaged"));
  EXPECT_EQ(ScriptAfterRestart(name, nowhere.Url("/update/1.1.0.0/Default")), engine::Value("packaged"));
  // Back to the real server, where the interrupted update can be run again to its end.
  Restart();
  EXPECT_EQ(Update(name).back(), 1);
  EXPECT_EQ(ScriptAfterRestart(name, nowhere.Url("/update/1.1.0.0/Default")), engine::Value("updated"));
}

TEST_F(Updates, AnAttachedPackageIsUpdatedWithTheMainCatalogAndHasNoneOfItsOwn) {
  EXPECT_EQ(Size("Extra"), -1);
  EXPECT_THAT(Update("Extra"), ElementsAre(-1));
  // The address is rebuilt from the part of cdn before "/update/", because the server's port
  // differs from run to run.
  EXPECT_THAT(TakeLogged(LogLevel::Error), Contains("下zai失败 catalog:" + cdn.substr(0, cdn.find("/update/")) +
                                                    "/update/1.3.0.0/Extra/catalog_Android_1_Extra.json"))
      << "its own folder and catalog name";
  EXPECT_EQ(ScriptAfterRestart("Extra"), engine::Value("packaged"));

  EXPECT_EQ(Update("Default").back(), 1);
  // Extra's own update failed, so its new script must have come with Default's and be readable
  // without a server.
  servers.reset();
  EXPECT_EQ(ScriptAfterRestart("Extra"), engine::Value("updated"));
}

TEST_F(Updates, AnUpdateWhoseScriptsDoNotLoadIsPutBackOnceAndAMendedOneIsTaken) {
  // It compiles, as the packer checks, and fails as it loads.
  content.PackInto(later / "broken", {{"default/Lua/first.lua", "Default = 'broken'"},
                                      {"default/Lua/second.txt", "error('no players')"}});
  Server().Serve(later / "broken");
  EXPECT_EQ(Update("Default").back(), 1);

  Restart();
  ASSERT_TRUE(Await(Package().SetUpEnv()));
  // Await would call Get and throw the expected exception here, so the test waits by hand and
  // checks it on the next lines.
  const Task<> broken = Package().SetUpLua();
  ASSERT_TRUE(AwaitOutside([&] { return broken.IsDone(); }));
  EXPECT_THAT([&] { broken.Get(); }, ThrowsMessage<ContentPutBack>(HasSubstr(":1: no players")));
  EXPECT_THAT(TakeLogged(LogLevel::Error), Contains("The scripts of Default do not load, so the content before its "
                                                    "last update is back"));
  EXPECT_EQ(ScriptAfterRestart("Default"), engine::Value("packaged"));
  EXPECT_EQ(Size("Default"), 0) << "what was put back is not offered again";

  // This content differs from the version that was put back, so it is offered with a size above 0.
  Server().Serve(later / "content");
  EXPECT_GT(Size("Default"), 0);
  EXPECT_EQ(Update("Default").back(), 1);
  EXPECT_EQ(ScriptAfterRestart("Default"), engine::Value("updated"));
}

TEST_F(Updates, APackageOfItsOwnWhoseScriptsDoNotLoadAfterAnUpdateGoesBackToTheCatalogBefore) {
  // "Slot" is assigned before the second script fails, so a later "packaged" shows that the whole
  // update was undone and not just the failing file.
  content.PackInto(later / "broken",
                   {{"slot/Lua/script.lua", "Slot = 'broken'"}, {"slot/Lua/second.txt", "error('no players')"}});
  Server().Serve(later / "broken");
  EXPECT_EQ(Update("Slot").back(), 1);

  Restart();
  ASSERT_TRUE(Await(Package("Slot").SetUpEnv()));
  const Task<> broken = Package("Slot").SetUpLua();
  ASSERT_TRUE(AwaitOutside([&] { return broken.IsDone(); }));
  EXPECT_THAT([&] { broken.Get(); }, Throws<ContentPutBack>());
  EXPECT_EQ(ScriptAfterRestart("Slot"), engine::Value("packaged"));

  // A start that updates whatever is served does not take the broken one again, and takes a mended one.
  EXPECT_EQ(Update("Slot").back(), 1);
  EXPECT_EQ(ScriptAfterRestart("Slot"), engine::Value("packaged"));
  Server().Serve(later / "content");
  EXPECT_EQ(Update("Slot").back(), 1);
  EXPECT_EQ(ScriptAfterRestart("Slot"), engine::Value("updated"));
}

TEST_F(Updates, ACatalogIsTriedTwiceAndAnUnchangedOneIsNotFetched) {
  // The server offers just what is packaged, so the check finds no difference: the size is 0, and
  // the update reports 1 at once without fetching a catalog.
  Server().Serve(content.Packaged());
  EXPECT_EQ(Size("Slot"), 0);
  EXPECT_THAT(Update("Slot"), ElementsAre(1));
  EXPECT_THAT(Requested(".json"), IsEmpty());

  Server().Serve(later / "content");
  // The first catalog request fails and the second succeeds, so Size still gives a valid result
  // and two requests are recorded.
  Server().SetFaults({.only = ".json", .failOnce = true});
  EXPECT_GT(Size("Slot"), 0);
  EXPECT_THAT(Requested(".json"), SizeIs(2));
}

TEST_F(Updates, APackageThatDoesNotShipComesWhollyFromTheServer) {
  // Without its packaged catalog, Slot has nothing local to start from. Setting it up takes the
  // server's version, with no explicit update before it.
  std::filesystem::remove(content.Packaged() / "Bundles/catalog_Android_1_Slot.json");
  EXPECT_EQ(ScriptAfterRestart("Slot"), engine::Value("updated"));
}

TEST_F(Updates, TheVersionFileDecidesWhetherAnUpdateIsForcedOrAllowed) {
  // Returns whether an update is forced, then whether one is allowed, after reading the version
  // file again.
  const auto check = [&] {
    Await(Files().CheckForceUpdate());
    return std::pair(Files().IsForceUpdate(), Package().CatalogUtil().CanUpdateRes());
  };
  EXPECT_EQ(check(), std::pair(false, true)) << "the server has none";
  // The app's resource version is 3. What a file does not say stays as it was.
  const std::tuple<const char*, bool, bool> cases[] = {{"forceResUpdate\t3\ncanUpdateVersion\t3", false, false},
                                                       {"forceResUpdate\t4\ncanUpdateVersion\tx", true, false},
                                                       {"canUpdateVersion\t4", true, true},
                                                       {"forceResUpdate\t0\nforceResUpdate\t0", true, true},
                                                       {" ", true, true}};
  // The rows build on one another, so their order matters. A value of 3 equals the app's version
  // and gives false; 4 exceeds it and gives true. The third row leaves "forced" as the second set
  // it, and the fourth, with its repeated key, changes nothing even though it says 0.
  for (const auto& [text, forced, allowed] : cases) {
    Server().Publish("catalog_Android_1.ver.txt", text);
    EXPECT_EQ(check(), std::pair(forced, allowed)) << text;
  }
}

}  // namespace
}  // namespace content

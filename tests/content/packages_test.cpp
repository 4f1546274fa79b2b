/*
 * Exercises the package registry and its packages against packaged content, without a content
 * server. Tests call SetUpPackages or Files().Init() first, then load through the registry, a
 * single package or Lua, and look at the results and the errors logged. Several of them follow who
 * keeps an asset alive: running loads, tasks, instances and the cache that UnloadAll clears. The
 * rest cover failing work that must still release its waiters, the rewriting of bundle addresses
 * and file maps.
 */
#include "content/delivery/aa_file_system.h"
#include "content/settings/app_settings.h"
#include "engine/pictures/sprite.h"
#include "tests/content/package_fixture.h"

namespace content {
namespace {

using namespace testing;
using Packages = PackageTest;

constexpr char kBox[] = "Things/box";

TEST_F(Packages, TheRegistryRefusesBadNamesAndInitStartsAfresh) {
  // Nothing has been initialised yet, so even a valid key throws instead of giving null.
  EXPECT_THROW(Files().GetAsset<Template>(kBox), Error);
  // Read from left to right: Extra is added, the empty name is refused, the second Extra and
  // Default already exist, and the last would climb out of the package folder. Four errors result,
  // and the good names still work.
  AppSettings::GetSettingDic()["attachDLCs"] = "Extra,,Extra,Default,x/../../y";
  SetUpPackages();
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("empty dlc name", "dlc already exists", "dlc already exists",
                                                       "cannot create dlc: x/../../y"));
  EXPECT_EQ(Lua("return Default .. Extra"), engine::Value("packagedpackaged"));

  const auto old = Files().GetDefaultDLC();
  // Setting up a second time still reports success; the repeat shows up as a logged error alone.
  EXPECT_TRUE(Await(old->SetUpEnv()));
  Await(old->SetUpLua());
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("尝试多次加载同一DLC", "尝试多次加载同一Lua"));
  // Added by hand and not listed in the settings, so Init must drop it along with the old Default.
  Files().AddDLC("Slot");
  Await(Files().Init());
  EXPECT_NE(Files().GetDefaultDLC(), old);
  EXPECT_FALSE(old->HasInitiated());
  EXPECT_FALSE(Files().GetDLC("Slot"));
}

TEST_F(Packages, AnAttachedPackageSetsUpFromTheMainCatalogWithNoCatalogOfItsOwn) {
  SetUpPackages();
  EXPECT_THAT(TakeLogged(LogLevel::Error), IsEmpty());
  EXPECT_TRUE(Package("Extra").HasInitiated());
  EXPECT_EQ(Lua("return Extra"), engine::Value("packaged"));
  const auto instance = Await(Package("Extra").LoadInstanceAsync(kBox));
  ASSERT_TRUE(instance);
  EXPECT_TRUE(instance->Find("Extra"));
  for (const auto& folder : {content.Packaged(), Path(DownloadableContent::GetDLCDir())}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      // The match is case-sensitive, so bundles named after the lower-case "extra" folder pass,
      // while a catalog or folder named "Extra" would fail.
      EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("Extra"))) << file.path();
    }
  }
}

TEST_F(Packages, RequestsInOneFrameShareOneLoad) {
  SetUpPackages();
  LoadHandle started, shared;
  const auto first = Files().GetAssetAsync<Template>(kBox);
  ASSERT_TRUE(Package().Cache().GetOperation(kBox, started));
  // Includes the copy held in started, so the check below relies on the count rising and not on
  // its exact value.
  const auto holders = started.use_count();
  const auto second = Files().GetAssetAsync<Template>("Things", "box");
  EXPECT_GT(started.use_count(), holders) << "the second request waits for the first one's load";
  // Called while the load is still running; the cache must keep the same handle, or both waiting
  // requests would lose it.
  Files().UnloadAll();
  Package().Cache().GetOperation(kBox, shared);
  EXPECT_EQ(shared, started) << "a running load is not unloaded";
  ASSERT_TRUE(Await(first));
  EXPECT_EQ(Await(second), first.Get());
  EXPECT_TRUE(Files().GetAssetAsync<Template>(kBox).IsDone());
}

TEST_F(Packages, AnAssetIsFreedOnlyAfterItsLastInstance) {
  SetUpPackages();
  const auto first = Files().LoadGameObjectInstance(kBox);
  const auto second = Await(Files().LoadInstanceAsync(kBox));
  // Held weakly, so that the test itself does not keep the asset alive.
  const std::weak_ptr<Template> asset = Files().GetAsset<Template>(kBox);
  RunFrames(2);
  Files().LoadGameObjectInstance(kBox)->DestroyNow();  // It never had a frame, so it must release nothing.

  // Each pass unloads while at least one instance is still there, then destroys one. After the
  // loop no instance is left, yet the asset stays until the next UnloadAll.
  for (const auto& instance : {first, second}) {
    Files().UnloadAll();
    EXPECT_FALSE(asset.expired());
    instance->DestroyNow();
  }
  EXPECT_FALSE(asset.expired());
  Files().UnloadAll();
  EXPECT_TRUE(asset.expired());
}

TEST_F(Packages, FailedAndDoubledLoadsKeepNothing) {
  SetUpPackages();
  LoadHandle handle;
  EXPECT_FALSE(Files().GetAsset<Template>("missing"));
  EXPECT_FALSE(Package().Cache().GetOperation("missing", handle));
  EXPECT_FALSE(Await(Files().GetAssetAsync<Template>("missing")));
  EXPECT_FALSE(Package().Cache().GetOperation("missing", handle));

  // The asynchronous load is still running when the next line asks for the same key synchronously.
  // Both must give one asset, and neither may leave a hold behind. The optional lets the test drop
  // the task early.
  std::optional running = Files().GetAssetAsync<Template>(kBox);
  const std::weak_ptr<Template> asset = Files().GetAsset<Template>(kBox);
  EXPECT_EQ(Await(*running), asset.lock());
  // The finished task holds the asset through its result, so it has to go before UnloadAll can
  // free anything.
  running.reset();
  RunFrame();
  Files().UnloadAll();
  EXPECT_TRUE(asset.expired());
}

TEST_F(Packages, ScriptsLoadByClassAndPackage) {
  SetUpPackages();
  // The raw string leaves both backslashes to Lua, which reads one, so the sprite is asked for as
  // "Things\dot" and must still be found. The script also checks that UpdateCatalog leaves the
  // caller's key table at one entry.
  Lua(R"(function script()
    local files = FileSystem.Get()
    local picture = files:LoadObjectAssetAsync("Things\\dot", Sprite)
    wait(picture)
    sprite = picture.assetObject
    local box = AsyncInstantiateOperation("Things/box")
    wait(box)
    wrong = files:GetObjectAsset("Things/box", TextAsset)

    local slot, keys = files:AddDLC("Slot"), {"mine"}
    wait(slot:CheckUpdate())
    wait(slot:UpdateAsset(function(value) reported = value end))
    assert(wait(slot.mCatalogUtil:UpdateCatalog(keys)) and #keys == 1)
    assert(wait(slot:SetUpEnv()))
    seen = table.concat({box.instance.name, slot:GetObjectAsset("note", TextAsset).text, slot:GetDownloadSize(), reported}, " ")
  end)");
  Await(FromValue<Job>(Lua("return ClassLuaGlobal.Get():StartRoutine(script)")).State());
  EXPECT_TRUE(FromValue<std::shared_ptr<Sprite>>(Lua("return sprite")));
  // The parts are the instance's name, the text of the note, a download size of 0 and the last
  // progress reported; Lua writes the float 1 as "1.0".
  EXPECT_EQ(Lua("return seen"), engine::Value("box note 0 1.0"));
  EXPECT_TRUE(Lua("return wrong").IsNil());
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("desired type is TextAsset but got Template"));
}

TEST_F(Packages, ClassScriptsEndTheirSetUpAMillisecondOfGameTimeAfterTheyLoad) {
  SetUpPackages();
  ASSERT_TRUE(Await(Package("Slot").SetUpEnv()));
  const Task<> lua = Package("Slot").SetUpLua();
  // Frames of zero length let the script load while game time stands still, so that only the
  // millisecond below can end the set-up.
  ASSERT_TRUE(AwaitOutside([] { return Lua("return Slot") == engine::Value("packaged"); }, 0));
  for (int frame = 0; frame < 3; ++frame) RunFrame(0);
  EXPECT_FALSE(lua.IsDone()) << "the clock stood still";
  RunFrame(0.001);
  EXPECT_TRUE(lua.IsDone());
  EXPECT_EQ(lua.ErrorText(), "");
}

TEST_F(Packages, EveryWaiterIsReleasedWhenItsWorkFails) {
  // "a.lua" comes before "script.lua" in the package, so its error must stop the second script
  // from running.
  content.PackInto(content.Packaged(), {{"slot/Lua/a.lua", "error('broken')"}});
  SetUpPackages();
  EXPECT_FALSE(Await(Package("Absent").CoSetUpEnv())->IsSucceed());
  EXPECT_FALSE(Await(Package().CoLoadScene("", ""))->IsSucceed());
  EXPECT_FALSE(Await(std::make_shared<AsyncInstantiateOperation>("missing"))->instance());
  EXPECT_FALSE(Await(std::make_shared<AsyncLoadOperation>(kBox, typeid(Object), "Unknown"))->assetObject());
  // A broken script does not affect the environment step; the failure belongs to CoSetUpLua alone.
  EXPECT_TRUE(Await(Package("Slot").CoSetUpEnv())->IsSucceed());
  EXPECT_FALSE(Await(Package("Slot").CoSetUpLua())->IsSucceed());
  EXPECT_TRUE(Lua("return Slot").IsNil()) << "the scripts after the broken one are not loaded";
  EXPECT_THAT(TakeLogged(LogLevel::Error),
              IsSupersetOf({StartsWith("下zai失败 catalog:"), StartsWith("LoadSceneError :"),
                            StartsWith("载入lua代码文件时错误a")}));

  // Started under the registry state that the next line replaces. Its waiter must be released even
  // so, whatever the result.
  const auto orphan = Package().CoLoadAsset(kBox, typeid(Object));
  Await(Files().Init());
  Await(orphan);
}

TEST_F(Packages, OnlyALeadingServerAddressIsRewrittenToThePackagedBundle) {
  Await(Files().Init());
  std::string file;
  // Whichever bundle the listing gives last will do, as the test needs just a name that is really
  // packaged.
  for (const auto& entry : std::filesystem::directory_iterator(content.Packaged() / "Bundles")) {
    if (entry.path().extension() == ".bundle") file = entry.path().filename();
  }
  AppSettings::SetCurCDN("http://cdn/a");
  const auto rewritten = [](const std::string& url) {
    return dynamic_cast<AAFileSystem&>(Files()).TransLocation(url, true);
  };
  EXPECT_EQ(rewritten("http://cdn/a/" + file), PackagedBundleAddress(file));
  // The first address repeats the server's prefix, so stripping more than the leading one would
  // wrongly find the bundle. The second names a file that is not packaged. Both must come back
  // unchanged.
  for (const std::string& url : {"http://cdn/a/http://cdn/a/" + file, "http://cdn/a/other_" + file})
    EXPECT_EQ(rewritten(url), url);
}

TEST_F(Packages, AnExportedMapListsRelativePathsAndReplacesTheOldOne) {
  const std::string folder = content.Packaged() / "Bundles/sub";
  // The first path contains the folder again, so the file lands at folder + folder + "/a.bundle".
  // Removing every occurrence of the folder, and not just the leading one, would spoil the listed
  // path.
  for (const std::string& file : {folder + "/a.bundle", std::string("/b.meta"), std::string("/map.txt")}) {
    WriteTextFile(folder + file, "x");
  }
  FileMap::Export(folder, "map.txt");
  const std::string listed = folder.substr(1) + "/a.bundle";
  // The stale "x" is gone, and neither the .meta file nor the map itself is listed.
  EXPECT_EQ(ReadTextFile(folder + "/map.txt"), listed + "\n");

  StreamingAssetFileMap map("sub/map.txt"), absent("absent.txt");
  Await(map.Init());
  Await(absent.Init());
  EXPECT_TRUE(map.Exist(listed));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(StartsWith("未能读取到fileMap文件")));
}

}  // namespace
}  // namespace content

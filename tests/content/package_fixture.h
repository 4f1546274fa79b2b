// A small "Default" with an attached "Extra" in the main catalog, and a "Slot" with a catalog of its own, as the app's
// packaged content.
#pragma once

#include "content/delivery/aa_downloadable_content.h"
#include "lua/classes/class_lua_global.h"
#include "tests/packing/content_test.h"
#include "tests/packing/fixture_content.h"

namespace content {

class PackageTest : public support::ContentTest {
 protected:
  static FileSystem& Files() { return FileSystem::Get(); }
  // Adds the package to the registry on first use, so tests can name one that was not registered
  // before. The reference cast throws if the registry holds another kind of package.
  static AADownloadableContent& Package(const std::string& name = "Default") {
    return dynamic_cast<AADownloadableContent&>(*(Files().GetDLC(name) ? Files().GetDLC(name) : Files().AddDLC(name)));
  }
  static Value Lua(const std::string& script) { return lua::ClassLuaGlobal::Get()->ExecuteString(script); }

  template <class T>
  T Await(Task<T> task) {
    // A timeout is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
    // value. Get then hands on the result, or throws what the task threw.
    EXPECT_TRUE(AwaitOutside([&] { return task.IsDone(); }, kFrameSeconds));
    return task.Get();
  }
  template <class T>
  std::shared_ptr<T> Await(std::shared_ptr<T> waitable) {
    // Returns the waitable itself, so that a caller can wait and read its outcome in one
    // expression, as in Await(operation)->IsSucceed().
    EXPECT_TRUE(AwaitOutside([&] { return !waitable->keepWaiting(); }, kFrameSeconds));
    return waitable;
  }
  void Await(Routine routine) { Await(StartRoutine(Owner::Nobody(), std::move(routine)).State()); }

  // Keys follow from each folder's address. "default/Things/box.json" has an empty address and is
  // loaded as "Things/box"; "extra/box.json" lies under "Extra-Things" and answers to the same
  // "Things/box" when asked of Extra. The attachDLCs setting ties Extra to the main catalog, and
  // appConfigs gives the resource version 3 that the version file is compared with.
  support::FixtureContent content{
      {"pack.json", R"({"appVersion": "1"})"},
      {"app/bundle.json", R"({"builtIn": true})"},
      {"app/appsettings.txt", "appVersion\t1\nattachDLCs\tExtra"},
      {"app/language.lua", "wait = coroutine.yield"},
      {"default/bundle.json", R"({"address": ""})"},
      {"default/Things/box.json", "{}"},
      {"default/Things/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"},
      {"default/Configs/appConfigs.txt", "id\tResVersion\n1\t3"},
      {"default/Lua/bundle.json", R"({"labels": ["Lua"]})"},
      {"default/Lua/first.lua", "Default = 'packaged'"},
      {"extra/bundle.json", R"({"address": "Extra-Things"})"},
      {"extra/box.json", R"({"children": [{"name": "Extra"}]})"},
      {"extra/Lua/bundle.json", R"({"labels": ["Extra-Lua"]})"},
      {"extra/Lua/script.lua", "Extra = 'packaged'"},
      {"slot/bundle.json", R"({"package": "Slot", "address": ""})"},
      {"slot/note.txt", "note"},
      {"slot/SceneStreamed/SlotScene.scene.json", R"({"children": [{"name": "Reels"}]})"},
      {"slot/Lua/bundle.json", R"({"package": "Slot", "labels": ["Lua"]})"},
      {"slot/Lua/script.lua", "Slot = 'packaged'"},
  };
};

}  // namespace content

/*
 * Packs small sets of source files and checks the result through the engine's own asset lookup.
 * FixtureContent writes the sources, packs them and makes the output the packaged folder; PackInto
 * then changes sources and packs again. The tests follow addresses and labels, the reuse of
 * earlier conversions, and failed packs, which must leave the previous output usable. Once an
 * asset has been used, newly packed content needs a restarted engine and another Install.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/catalog_set.h"
#include "engine/core/service.h"
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"
#include "tests/packing/fixture_content.h"
#include "tests/support/engine_test.h"

namespace packer {
namespace {

using support::FixtureContent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Packer : public support::EngineTest {
 protected:
  // Gives the full asset names behind an address or a label, in the order of the catalog. A label
  // can stand for several assets.
  static std::vector<std::string> NamesAt(std::string_view key) {
    std::vector<std::string> names;
    for (const Location& location : Service<CatalogSet>().Locate(key)) names.push_back(location.asset->name);
    return names;
  }

  support::TempFolder m_data;
};

TEST_F(Packer, ManifestsGiveAddressesLabelsAndBuiltInPaths) {
  // The manifest's address replaces the folder's path as a prefix, and `addresses` gives single
  // assets an extra name. `config/fixed` has a manifest of its own, which makes its files
  // reachable by their path below that folder. `_part.inc` is passed over because of its leading
  // underscore.
  FixtureContent content({
      {"config/bundle.json", R"({"address": "Res/Config", "labels": ["base"], "addresses": {"Tips": "en/tips"}})"},
      {"config/games.xml", "\xEF\xBB\xBF<configs/>"},
      {"config/en/tips.txt", "Aim first"},
      {"config/fixed/bundle.json", R"({"builtIn": true})"},
      {"config/fixed/Lua/language.lua", "return 1"},
      {"loose/note.txt", "no manifest"},
      {"loose/_part.inc", "skipped"},
  });
  EXPECT_THAT(NamesAt("Res/Config/games.xml"), ElementsAre("config/games"));
  EXPECT_THAT(NamesAt("Res/Config/en/tips"), ElementsAre("config/en/tips"));
  EXPECT_THAT(NamesAt("Tips"), ElementsAre("config/en/tips"));
  EXPECT_THAT(NamesAt("base"), ElementsAre("config/en/tips", "config/games"));

  // The byte order mark is gone from the text.
  EXPECT_EQ(Assets::Get<TextAsset>("config/games")->text, "<configs/>");
  EXPECT_EQ(Assets::Get<TextAsset>("loose/note")->name, "note");
  EXPECT_EQ(Assets::BuiltIn<TextAsset>("Lua/language.lua")->text, "return 1");
  // With or without its extension, the built-in path leads to the same object as the full name.
  EXPECT_EQ(Assets::BuiltIn<TextAsset>("Lua/language"), Assets::Get<TextAsset>("config/fixed/Lua/language"));
  EXPECT_FALSE(Assets::BuiltIn<TextAsset>("config/games"));
}

TEST_F(Packer, ConvertsOnlyWhatChangedAndLeavesNoOldBundle) {
  FixtureContent content({{"a/one.txt", "1"}, {"a/two.txt", "2"}, {"b/three.txt", "3"}});
  const Path map = content.Packaged() / "Bundles/Android_1.0_fileMap.txt";
  // The map lists the bundle files. It is kept from the first pack to tell later which of them
  // were replaced.
  const std::vector<std::string> before = SplitLines(ReadTextFile(map));
  EXPECT_EQ(content.PackInto(content.Packaged()).converted, 0);
  EXPECT_EQ(SplitLines(ReadTextFile(map)), before);

  EXPECT_EQ(content.PackInto(content.Packaged(), {{"a/two.txt", "22"}}).converted, 1);
  for (const std::string& file : before) {
    // Changing one text converts that text alone, but its whole bundle gets a new file and the old
    // one is deleted. Bundle b keeps its file.
    EXPECT_EQ(FileExists(map.parent_path() / file), !file.starts_with("a_")) << file;
  }
  EXPECT_EQ(Assets::Get<TextAsset>("a/two")->text, "22");
}

TEST_F(Packer, AConversionRunsAgainWhenAnythingItLookedAtChanges) {
  const Converter joiner{".all", [](Conversion& conversion) {
                           Bytes joined;
                           // Both the listing and the contents read here count as inputs of the
                           // conversion, although `sum.all` itself stays empty.
                           for (const auto& file : conversion.List(conversion.Folder(), ".part")) {
                             Append(joined, conversion.Read(file));
                           }
                           conversion.Emit("text", joined);
                         }};
  PackOptions options{m_data / "in", m_data / "out", ReadOrMakeSigningKey(m_data / "key"), m_data / "kept",
                      "1",           {joiner}};
  WriteTextFile(options.assets / "a/sum.all", "");
  // The three rounds cover a first conversion, a file that joins the listing, and new content in a
  // file already read. Each must convert once.
  for (const auto& [file, text] : {std::pair{"a/_1.part", "x"}, {"a/_2.part", "y"}, {"a/_1.part", "z"}}) {
    WriteTextFile(options.assets / file, text);
    EXPECT_EQ(Pack(options).converted, 1) << file;
  }
  EXPECT_EQ(Pack(options).converted, 0);
  // A new stamp makes earlier results unusable even though no source has changed.
  options.cacheStamp = "2";
  EXPECT_EQ(Pack(options).converted, 1);
  Folders::SetPackaged(options.output);
  EXPECT_EQ(Assets::Get<TextAsset>("a/sum")->text, "zy");
}

TEST_F(Packer, NamesTheFileAndPlaceOfAProblemAndKeepsTheLastOutput) {
  const struct {
    const char *file, *text, *message;
  } cases[] = {
      {"a/what.bmp", "", "a/what.bmp: no converter"},
      {"a/good.xml", "", "a/good.xml: \"a/good\" is taken by a/good.txt"},
      {"a/bundle.json", R"({"lables": []})", "a/bundle.json: unknown field \"lables\""},
      {"a/bundle.json", R"({"labels": "one"})", "a/bundle.json: labels: "},
      {"a/bundle.json", R"({"addresses": {"X": "gone"}})", "a/bundle.json: addresses.X: the bundle has no \"gone\""},
      {"a/panel.json", "{\n\n  oops", "line 3"},
      {"a/panel.json", R"({"children": [{"name": "ok", "Buton": {}}]})", "a/panel.json: a/panel: /ok: Buton: "},
      {"a/panel.json", R"({"template": "kit/gone"})", "template: there is no asset \"kit/gone\""},
      {"a/panel.json", R"({"template": "a/good"})", "\"a/good\" is a text"},
      {"a/players.lua", "-- players\nlocal PLAYERS = = 10000", "a/players.lua: line 2: unexpected symbol near '='"},
      {"a/reels.lua.txt", "function Spin(\n", "a/reels.lua.txt: line 2: <name> or '...' expected near <eof>"},
      {"a/compiled.lua", "\x1bLua", "a/compiled.lua: attempt to load a binary chunk"},
  };
  for (const auto& [file, text, message] : cases) {
    // The previous round has already loaded `a/good`, so each case starts with a fresh engine.
    RestartEngine();
    FixtureContent content({{"a/good.txt", "kept"}});
    // The good text changes together with the bad file. Reading "kept" afterwards shows that
    // nothing of the failed pack reached the output.
    const auto pack = [&] { content.PackInto(content.Packaged(), {{file, text}, {"a/good.txt", "lost"}}); };
    EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr(message)));
    EXPECT_EQ(Assets::Get<TextAsset>("a/good")->text, "kept");
  }
}

TEST_F(Packer, EveryTextOfTheClassScriptsLabelIsCompiled) {
  FixtureContent content({{"a/good.txt", "kept"}});
  const auto pack = [&](const char* text) {
    // The label on `b/Lua` is what has its .txt file compiled. `b/notes.txt` holds the same kind
    // of mistake outside that folder and must pass as plain text.
    content.PackInto(
        content.Packaged(),
        {{"b/Lua/bundle.json", R"({"labels": ["Lua"]})"}, {"b/Lua/Broken.txt", text}, {"b/notes.txt", "not = = Lua"}});
  };
  EXPECT_THAT([&] { pack("---@class Broken\nlocal PLAYERS = = 10000"); },
              ThrowsMessage<Error>(HasSubstr("b/Lua/Broken.txt: line 2: unexpected symbol near '='")));
  EXPECT_EQ(Assets::Get<TextAsset>("a/good")->text, "kept");
  pack("Broken = {}");
  // The check above has already loaded the old content, so the new bundle is visible only after a
  // restart and another Install.
  RestartEngine();
  content.Install();
  EXPECT_EQ(Assets::Get<TextAsset>("b/notes")->text, "not = = Lua");
}

}  // namespace
}  // namespace packer

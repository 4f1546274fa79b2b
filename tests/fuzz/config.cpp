// The configuration texts: deployment settings, the stored preferences, "[section] key = value" profiles, TAB-separated
// key/value texts and tables, sprite-sheet property lists, and the two XML tables that say how a game starts.
#include "content/settings/config_util.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/io/deployment.h"
#include "engine/io/stored_map.h"
#include "framework/start/game_tables.h"
#include "net/util/conf_file_reader.h"
#include "net/util/plist_file_reader.h"
#include "tests/fuzz/engine_fixture.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

namespace {

Path Written(std::string_view name, ByteView bytes) {
  const Path file = Folders::Data() / name;
  WriteFile(file, bytes);
  return file;
}

void ReadStoredMap(ByteView bytes) {
  const Path file = Written("stored.txt", bytes);
  std::map<std::string, std::string> values;
  {
    // What is read is written again as it is, with its keys percent-encoded.
    StoredMap map(file, FileAccess::Ordinary);
    for (const std::string& line : SplitLines(AsText(bytes))) {
      if (!Contains(line, "=")) continue;
      const std::string key = PercentDecode(SplitOnce(line, "=").first);
      values[key] = *map.Find(key);
    }
    map.Set("", "changed");
    map.Remove("");
    map.Clear();
    for (const auto& [key, value] : values) map.Set(key, value);
  }
  const StoredMap again(file, FileAccess::Ordinary);
  for (const auto& [key, value] : values) FUZZ_CHECK(again.Find(key) == value);
}

void ReadKeyValues(std::string_view text) {
  content::KeyValues entries = content::ConfigUtil::ParseKVPair(text);
  // A line that is a TAB alone gives an empty key with an empty value, which is written as a blank text.
  if (entries.size() == 1 && entries.contains("") && entries[""].empty()) entries = {};
  FUZZ_CHECK(content::ConfigUtil::ParseKVPair(content::ConfigUtil::KVPairToString(entries)) == entries);
}

void ReadTable(std::string_view text) {
  content::ConfigTable table = content::ConfigUtil::ParseTable(text);
  table.ForEachRow([&](content::ConfigRow& row) {
    FUZZ_CHECK(&table.Find(row.GetId()) == &row);
    for (const std::string& field : table.fields) row.GetColumnValue(field);
  });
  table.ToString();
}

void ReadProfile(ByteView bytes) {
  net::ConfFileReader reader;
  reader.Load(bytes);
  reader.GetInt("", "port");
  reader.GetString("server", "host");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::EngineFixture engine;
  fuzz::Quiet();
  if (size < 2) return 0;
  const ByteView bytes = fuzz::View(data + 2, size - 2);
  const std::string_view text = AsText(bytes);
  constexpr std::array kGames{37, 76, 1000, 1009, 2009};
  const int gameId = kGames[data[1] % kGames.size()];
  fuzz::Refused([&] {
    switch (data[0] % 8) {
      case 0:
        return Deployment::Load(Written("deployment.conf", bytes));
      case 1:
        return ReadStoredMap(bytes);
      case 2:
        return ReadProfile(bytes);
      case 3:
        return ReadKeyValues(text);
      case 4:
        return ReadTable(text);
      case 5:
        return net::PlistFileReader().LoadStr(text);
      case 6:
        return void(framework::ReadBaseConfig(text, gameId));
      default:
        return void(framework::ReadGameConfig(text, gameId));
    }
  });
  return 0;
}

/*
 * Loads every asset of every registered catalog, so that one that does not decode fails here under
 * its own name.
 */
#include "engine/assets/catalogs.h"
#include "engine/io/folders.h"
#include "tests/packing/content_test.h"

namespace module {
namespace {

using namespace engine;
using PackedContent = support::ContentTest;

TEST_F(PackedContent, EveryAssetDecodes) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(Folders::Packaged())) {
    if (file.path().extension() == ".json") Catalogs::Add(file);
  }
  RunFrame();
  // Without this check the loops below would pass even if no catalog had been found.
  ASSERT_GE(Catalogs::Registered().size(), 3u) << "the main catalog twice, and the built-in one";
  for (const auto& catalog : Catalogs::Registered()) {
    for (const auto& bundle : catalog->Bundles()) {
      for (const AssetEntry& asset : bundle->assets) EXPECT_NO_THROW(Assets::Get<Object>(asset.name)) << asset.name;
    }
  }
}

}  // namespace
}  // namespace module

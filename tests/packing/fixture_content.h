// A few assets of a test's own, packed and put in the place of the module's content.
#pragma once

#include "packer/pack.h"
#include "tests/support/temp_folder.h"

namespace support {

/// `FixtureContent content({{"kit/panel.json", R"({...})"}});` and then `Assets::Get<Template>("kit/panel")`. Make it
/// before the test first uses an asset, and after it has registered its types.
class FixtureContent {
 public:
  using Files = std::map<std::string, std::string>;

  explicit FixtureContent(std::initializer_list<Files::value_type> files);

  /// Adds or replaces sources, and packs all of them with the same key into another folder: a later version.
  packer::PackSummary PackInto(const engine::Path& output, const Files& changes = {});

  /// Does again what the constructor did, for a restarted engine.
  void Install() const;

  engine::Path Sources() const { return m_folder / "assets"; }
  engine::Path Packaged() const { return m_folder / "content"; }
  /// Unique to this fixture.
  engine::Bytes SigningKey() const;

 private:
  TempFolder m_folder;
};

}  // namespace support

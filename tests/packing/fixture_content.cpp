/*
 * Keeps sources, output, key and cache in one temporary folder, so repeated packs can build on
 * each other.
 */
#include "tests/packing/fixture_content.h"

#include "engine/io/folders.h"

namespace support {

FixtureContent::FixtureContent(std::initializer_list<Files::value_type> files) {
  // Made here so that an empty list of files still leaves a folder to pack.
  std::filesystem::create_directories(Sources());
  PackInto(Packaged(), files);
  Install();
}

void FixtureContent::Install() const { engine::Folders::SetPackaged(Packaged()); }

packer::PackSummary FixtureContent::PackInto(const engine::Path& output, const Files& changes) {
  // Sources not named in `changes` stay from earlier calls and are packed again.
  for (const auto& [name, text] : changes) engine::WriteTextFile(Sources() / name, text);
  return packer::Pack({.assets = Sources(), .output = output, .signingKey = SigningKey(), .cache = m_folder / "cache"});
}

engine::Bytes FixtureContent::SigningKey() const { return packer::ReadOrMakeSigningKey(m_folder / "key"); }

}  // namespace support

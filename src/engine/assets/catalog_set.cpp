/*
 * Keeps the ordered list of catalogs that lookups search, and the main catalog's update files in
 * the cache folder. The constructor reads the packaged catalogs; OpenMain then puts a kept update
 * in place of the packaged main one. UpdateMain writes its file for later runs at once, while
 * TryMain holds the bytes in memory until EndMainTrial writes or drops them. Lookups go through
 * All, the registered catalogs in order and then the built-in one, so the earlier catalog wins
 * where two have the same name.
 */
#include "engine/assets/catalog_set.h"

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/log.h"
#include "engine/io/folders.h"

namespace engine {

CatalogSet::CatalogSet() {
  const Path folder = Folders::Packaged();
  // The key and the main file's name must be set before the first Read of the main catalog, which
  // uses both. Without the key file all stays empty, and OpenMain throws on the null
  // m_packagedMain.
  if (!FileExists(folder / packaged::kPublicKey)) return;
  m_publicKey = FromHex(ReadTextFile(folder / packaged::kPublicKey));
  m_mainFile = ReadTextFile(folder / packaged::kMainCatalogName);
  m_builtIn = Read(std::string(packaged::kBuiltInCatalog), ReadFile(folder / packaged::kBuiltInCatalog));
  m_packagedMain = Read(std::string(kMainId), ReadFile(JoinInside(folder / packaged::kBundleFolder, m_mainFile)));
  Register(m_packagedMain);
}

std::shared_ptr<const Catalog> CatalogSet::Read(std::string id, ByteView file) const {
  const std::string_view fileName = id == kMainId ? std::string_view(m_mainFile) : std::string_view();
  return Catalog::Read(std::move(id), file, m_publicKey, fileName);
}

void CatalogSet::Register(std::shared_ptr<const Catalog> catalog) {
  // Replacing in the same slot keeps a catalog's place, and so its precedence in lookups. The
  // search looks into each pointer, so a null one must not be registered.
  const auto old = std::ranges::find(m_registered, catalog->Id(), &Catalog::Id);
  (old == m_registered.end() ? m_registered.emplace_back() : *old) = std::move(catalog);
}

std::shared_ptr<const Catalog> CatalogSet::Find(std::string_view id) const {
  const auto found = std::ranges::find(m_registered, id, &Catalog::Id);
  return found == m_registered.end() ? nullptr : *found;
}

void CatalogSet::OpenMain(bool updated, bool whole) {
  if (!m_packagedMain) throw AssetError("There is no packaged content in {}", Folders::Packaged().string());
  m_mainOnTrial.reset();
  m_openedWhole = whole;
  // The packaged catalog goes in first as the fallback: a kept file that is missing, or that Read
  // refuses with an AssetError, never reaches the second Register and leaves this one in use.
  Register(m_packagedMain);
  const Path kept = whole ? WholeMainFile() : UpdatedMainFile();
  const std::optional<Bytes> file = updated ? TryReadFile(kept) : std::nullopt;
  try {
    if (file) Register(Read(std::string(kMainId), *file));
  } catch (const AssetError& error) {
    Log::Warning("{}: {}", kept.string(), error.what());
  }
}

void CatalogSet::UpdateMain(ByteView file) {
  // Read comes first, so a refused file neither overwrites the kept one nor enters the list.
  auto catalog = Read(std::string(kMainId), file);
  WriteFile(UpdatedMainFile(), file);
  Register(std::move(catalog));
  m_mainOnTrial.reset();
}

void CatalogSet::TryMain(ByteView file) {
  Register(Read(std::string(kMainId), file));
  m_mainOnTrial = ToBytes(file);
}

void CatalogSet::EndMainTrial(bool keep) {
  if (!m_mainOnTrial) return;
  if (!keep) return OpenMain(true, m_openedWhole);
  // Read before the whole file is overwritten. On the first kept trial there is none, so the
  // packaged catalog is saved as the one to go back to; on the second it is the first trial's
  // file.
  const std::optional<Bytes> before = TryReadFile(WholeMainFile());
  WriteFile(MainBeforeFile(),
            before ? *before : ReadFile(JoinInside(Folders::Packaged() / packaged::kBundleFolder, m_mainFile)));
  // The whole one first: killed between the two writes, a start that needs the whole content is not left behind.
  WriteFile(WholeMainFile(), *m_mainOnTrial);
  // UpdateMain gets a view of m_mainOnTrial, so it must reset that only after its last use of the
  // bytes.
  UpdateMain(*m_mainOnTrial);
}

bool CatalogSet::PutBackMainBefore() {
  const std::optional<Bytes> before = TryReadFile(MainBeforeFile());
  if (!before) return false;
  WriteFile(WholeMainFile(), *before);
  std::error_code ignored;
  std::filesystem::remove(MainBeforeFile(), ignored);
  OpenMain(true, m_openedWhole);
  return true;
}

// Named after the packaged catalog, so that a newly installed app does not go back to an older one's update.
Path CatalogSet::UpdatedMainFile() const { return Folders::Cache() / "catalogs" / (m_packagedMain->Hash() + ".json"); }

// A start that loads only some labels updates the main catalog without fetching all its bundles, so the last update
// whose bundles all came is kept apart from it.
Path CatalogSet::WholeMainFile() const {
  return Folders::Cache() / "catalogs" / (m_packagedMain->Hash() + ".whole.json");
}

Path CatalogSet::MainBeforeFile() const {
  return Folders::Cache() / "catalogs" / (m_packagedMain->Hash() + ".before.json");
}

std::vector<std::shared_ptr<const Catalog>> CatalogSet::All() const {
  auto all = m_registered;
  if (m_builtIn) all.push_back(m_builtIn);
  return all;
}

std::vector<Location> CatalogSet::Locate(std::string_view key) const {
  std::vector<Location> locations;
  std::set<std::string_view> seen;
  for (const auto& catalog : All()) {
    for (const Location& location : catalog->Locate(key)) {
      // When two catalogs have an asset of the same name, the first one's is given. The views stay
      // good because the entries they point into are held by the catalogs.
      if (seen.insert(location.asset ? location.asset->name : location.bundle->file).second)
        locations.push_back(location);
    }
  }
  return locations;
}

std::optional<Location> CatalogSet::LocateName(std::string_view name) const {
  for (const Location& location : Locate(name)) {
    if (location.asset && location.asset->name == name) return location;
  }
  return std::nullopt;
}

std::optional<Location> CatalogSet::LocateBuiltIn(std::string_view path) const {
  const auto locations = m_builtIn ? m_builtIn->Locate(path) : std::span<const Location>();
  return !locations.empty() && locations.front().asset ? std::optional(locations.front()) : std::nullopt;
}

std::shared_ptr<const BundleEntry> CatalogSet::BundleNamed(const std::string& name) const {
  for (const auto& catalog : All()) {
    const auto found = std::ranges::find(catalog->Bundles(), name, &BundleEntry::name);
    if (found != catalog->Bundles().end()) return *found;
  }
  throw AssetError("No catalog has the bundle \"{}\"", name);
}

std::vector<std::shared_ptr<const BundleEntry>> CatalogSet::BundlesFor(std::span<const Location> locations) const {
  std::vector<std::shared_ptr<const BundleEntry>> bundles;
  std::set<std::string_view> seen;
  for (const Location& location : locations) {
    if (seen.insert(location.bundle->name).second) bundles.push_back(location.bundle);
  }
  // The list grows while it is walked, so it is indexed: push_back would break iterators. Names
  // enter the set before the lookup, so circles end: if A needs B and C, and C needs A, the result
  // is A, B, C.
  for (size_t i = 0; i < bundles.size(); ++i) {
    for (const std::string& name : bundles[i]->needs) {
      if (seen.insert(name).second) bundles.push_back(BundleNamed(name));
    }
  }
  return bundles;
}

}  // namespace engine

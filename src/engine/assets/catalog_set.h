// The catalogs in use. Internal to the asset system.
#pragma once

#include "engine/assets/catalog.h"
#include "engine/io/files.h"

namespace engine {

class CatalogSet {
 public:
  static constexpr std::string_view kMainId = "MainCatalog";

  /// Reads the packaged catalogs. A program without packaged content has none.
  CatalogSet();

  /// Checked against the packaged public key.
  std::shared_ptr<const Catalog> Read(std::string id, ByteView file) const;
  /// Takes the place of the one with the same id, or goes last.
  void Register(std::shared_ptr<const Catalog> catalog);
  const std::vector<std::shared_ptr<const Catalog>>& Registered() const { return m_registered; }
  std::shared_ptr<const Catalog> Find(std::string_view id) const;

  /// The main catalog's file name, below "Bundles" and on the server.
  const std::string& MainFile() const { return m_mainFile; }
  /// Uses the packaged main catalog, or with `updated` the last one that UpdateMain took, or with `whole` too the last
  /// one that EndMainTrial kept, if that is still sound. Throws AssetError without packaged content.
  void OpenMain(bool updated, bool whole = false);
  /// Checks the file, keeps it for later runs and uses it.
  void UpdateMain(ByteView file);
  /// Checks the file and uses it, in this run only unless EndMainTrial keeps it.
  void TryMain(ByteView file);
  /// Keeps the file on trial as the last update and as the last whole one, or opens again what OpenMain opened. The
  /// whole one that it replaces is kept until the next update, for PutBackMainBefore.
  void EndMainTrial(bool keep);
  /// Makes the whole update before the last one that EndMainTrial kept the whole one again, and opens again what
  /// OpenMain opened. False when there is none, also when it has been put back already.
  bool PutBackMainBefore();

  /// In the registered catalogs, then among the built-in resources. An asset is given once.
  std::vector<Location> Locate(std::string_view key) const;
  std::optional<Location> LocateName(std::string_view name) const;
  std::optional<Location> LocateBuiltIn(std::string_view path) const;
  /// Their bundles and all that those need, each once. Throws AssetError when no catalog has one.
  std::vector<std::shared_ptr<const BundleEntry>> BundlesFor(std::span<const Location> locations) const;

 private:
  std::vector<std::shared_ptr<const Catalog>> All() const;
  std::shared_ptr<const BundleEntry> BundleNamed(const std::string& name) const;
  Path UpdatedMainFile() const;
  Path WholeMainFile() const;
  Path MainBeforeFile() const;

  std::optional<Bytes> m_mainOnTrial;
  bool m_openedWhole = false;
  Bytes m_publicKey;
  std::string m_mainFile;
  std::shared_ptr<const Catalog> m_builtIn, m_packagedMain;
  std::vector<std::shared_ptr<const Catalog>> m_registered;
};

}  // namespace engine

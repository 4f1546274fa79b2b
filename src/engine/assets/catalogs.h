// Content by address and label: catalogs and their updates, downloads, and loads that do not block.
#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/loads.h"
#include "engine/scene/work/task.h"

namespace engine {

/// A key is an asset's name, an address, a label or a bundle's file. The packaged main catalog is registered from the
/// start. Nothing here ends, or calls back, inside the call that asked for it. Main thread only.
class Catalogs {
 public:
  /// The folder on the content server that holds what the packaged folder "Bundles" does. While it is empty, only the
  /// packaged content is used. Set it before Initialize.
  static void SetRemoteAddress(std::string_view address);
  static std::string RemoteAddress();
  /// Every address of a bundle, a catalog or a hash file passes through it before it is read.
  using Rewrite = std::function<std::string(const std::string& address, bool isBundle)>;
  static void SetRewrite(Rewrite rewrite);

  // Catalogs. One that is refused fails its task, and the one before it stays in use.

  static std::string MainId();
  /// Which of the main catalog's updates a start takes up. A start that loads labels takes the last one and fetches
  /// what its labels lack; one that needs the whole content offline takes the last one that EndMainTrial kept, whose
  /// bundles had all arrived.
  enum class MainUpdate { Last, Whole };
  /// With a remote address, takes up one of the main catalog's updates. It asks no server.
  static Task<> Initialize(MainUpdate update = MainUpdate::Last);
  /// The ids of the catalogs whose source differs: the server for the main one, its file for any other.
  static Task<std::vector<std::string>> CheckForUpdates();
  /// Reads them from their sources again.
  static Task<> Update(std::vector<std::string> ids);
  /// Updates the main catalog from an address of the caller's, which passes through the rewrite. It is on trial: later
  /// runs use the one before it, so that an app killed while fetching the new bundles still has all that it needs.
  static Task<> UpdateMainFrom(std::string address);
  /// Keeps the catalog that is on trial, if any, as the last and the whole update, or goes back to the one before it.
  static void EndMainTrial(bool keep);
  /// Goes back, in this run and later ones, to the whole update before the last one that EndMainTrial kept: for an
  /// update whose content turns out unusable. False when there is none to go back to.
  static bool PutBackMainBefore();
  /// Registers a catalog file, with its path as its id.
  static Task<> Add(Path file);
  static std::vector<std::shared_ptr<const Catalog>> Registered();
  /// Null when none has that id.
  static std::shared_ptr<const Catalog> Find(std::string_view id);
  /// Checks and reads a catalog file without registering it. Throws an Error.
  static std::shared_ptr<const Catalog> Read(const Path& file);
  static std::shared_ptr<const Catalog> Read(std::string id, ByteView file);

  // Locations

  /// Only assets that decode to `type`; bundles count as Objects.
  static std::vector<Location> Locate(std::string_view key, const std::type_info& type = typeid(Object));
  /// Of the location's own bundle; 0 when that is packaged or cached.
  static int64_t DownloadSize(const Location& location);
  /// Of all that DownloadFor would fetch. Throws AssetError for an unknown key.
  static int64_t DownloadSize(const std::vector<std::string>& keys);

  // Loads. A key that finds nothing fails the operation.

  static std::shared_ptr<Download> DownloadFor(std::vector<std::string> keys);
  /// The first asset that the key finds.
  static std::shared_ptr<AssetLoad> Load(std::string key, const std::type_info& type = typeid(Object));
  /// All that it finds. `each` is called as each one is decoded, while its owner lives.
  static std::shared_ptr<AssetLoad> LoadAll(std::string key, const std::type_info& type = typeid(Object),
                                            Owner owner = nullptr, AssetLoad::Each each = nullptr);
  static std::shared_ptr<AssetLoad> LoadAll(std::vector<Location> locations, const std::type_info& type);
  /// In place of the scene that is showing.
  static std::shared_ptr<SceneFetch> LoadScene(std::string key, bool activate = true);

  /// Blocks. Null when the key finds nothing, and also, with the error logged, when the asset cannot be had.
  static std::shared_ptr<Object> LoadNow(std::string_view key, const std::type_info& type = typeid(Object));
  template <class T>
  static std::shared_ptr<T> LoadNow(std::string_view key) {
    return std::dynamic_pointer_cast<T>(LoadNow(key, typeid(T)));
  }

 private:
  template <class T>
  static std::shared_ptr<T> Start(std::shared_ptr<T> operation, Download::Locator locate);
};

}  // namespace engine

// A signed list of bundles and of the assets in them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace engine {

struct AssetEntry {
  std::string name;
  std::string kind;
  std::vector<std::string> keys;  ///< Its addresses and labels.

  /// The name's last step.
  std::string Title() const { return name.substr(name.rfind('/') + 1); }
};

struct BundleEntry {
  std::string name;  ///< Stays the same from one version of the content to the next.
  std::string file;  ///< Below the folder "Bundles", and below the remote address. Ends in ".bundle".
  int64_t size = 0;
  std::string sha256;
  std::vector<std::string> needs;  ///< The names of the bundles that its assets refer to, in any catalog.
  std::vector<AssetEntry> assets;
  bool builtIn = false;  ///< Never fetched: it is in the packaged folder.
};

/// An asset, or a whole bundle. It stays good when its catalog is replaced.
struct Location {
  std::shared_ptr<const BundleEntry> bundle;
  const AssetEntry* asset = nullptr;  ///< Null for the bundle itself.
};

class Catalog {
 public:
  /// Checks the signature before it reads anything else. Throws AssetError, naming `id`, the file when its name is not
  /// the id, and the place.
  static std::shared_ptr<const Catalog> Read(std::string id, ByteView file, ByteView publicKey,
                                             std::string_view fileName = {});
  static std::string Write(const std::vector<BundleEntry>& bundles, ByteView privateKey);
  /// What a catalog file's ".hash" companion holds.
  static std::string HashOf(ByteView file);

  const std::string& Id() const { return m_id; }
  const std::string& Hash() const { return m_hash; }
  /// Each bundle's file, then the names, addresses and labels of its assets.
  const std::vector<std::string>& Keys() const { return m_keys; }
  std::span<const Location> Locate(std::string_view key) const;
  const std::vector<std::shared_ptr<const BundleEntry>>& Bundles() const { return m_bundles; }

 private:
  void Add(BundleEntry bundle);
  void Index(const std::string& key, const Location& location);

  std::string m_id, m_hash;
  std::vector<std::shared_ptr<const BundleEntry>> m_bundles;
  std::vector<std::string> m_keys;
  std::map<std::string, std::vector<Location>, std::less<>> m_locations;
};

/// The files of the packaged folder.
namespace packaged {
inline constexpr std::string_view kPublicKey = "content_key.pub";  ///< Hexadecimal.
inline constexpr std::string_view kMainCatalogName = "main_catalog.txt";
inline constexpr std::string_view kBuiltInFolder = "BuiltIn";
inline constexpr std::string_view kBuiltInCatalog = "BuiltIn/catalog.json";
inline constexpr std::string_view kBundleFolder = "Bundles";
}  // namespace packaged

}  // namespace engine

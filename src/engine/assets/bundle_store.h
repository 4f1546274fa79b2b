// Where bundles come from: the packaged folder, the disk cache or the content server. Internal to the asset system.
#pragma once

#include <functional>
#include <set>

#include "engine/assets/bundle_archive.h"
#include "engine/assets/catalog.h"
#include "engine/io/web_transfer.h"

namespace engine {

/// No bundle is opened or cached unless its bytes have the digest that its catalog gives.
class BundleStore {
 public:
  std::string remoteAddress;  ///< Without a slash at the end; empty when only the packaged content is used.
  std::function<std::string(const std::string& address, bool isBundle)> rewrite;

  /// Where a file that lies below "Bundles" is fetched from, after the rewrite.
  std::string AddressOf(const std::string& file, bool isBundle) const;
  WebQuery QueryFor(const BundleEntry& bundle) const;

  bool IsOpen(const BundleEntry& bundle) const { return m_open.contains(bundle.sha256); }
  /// False when it is packaged or cached. A packaged copy with the digest serves an address on the server too.
  bool NeedsDownload(const BundleEntry& bundle);
  /// Checks what the server sent and caches it. Throws an Error.
  void Accept(const BundleEntry& bundle, const WebResponse& response);
  /// Blocks for a download if there is no other way. Throws an Error.
  BundleArchive& Open(const BundleEntry& bundle);
  void CloseAll() { m_open.clear(); }

 private:
  std::optional<Path> LocalFile(const BundleEntry& bundle) const;
  bool OpenCached(const BundleEntry& bundle);
  bool OpenIfSound(const BundleEntry& bundle, const Path& file);
  bool IsPackaged(const BundleEntry& bundle);

  std::map<std::string, BundleArchive> m_open;  ///< By digest.
  std::set<std::string> m_packaged;             ///< The digests of packaged copies found sound.
};

}  // namespace engine

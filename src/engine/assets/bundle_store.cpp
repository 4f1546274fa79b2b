/*
 * Finds a bundle's bytes, checks them against the SHA-256 in its catalog entry and keeps the
 * opened archive under that digest. Open tries the archives already open, then the local or
 * packaged file, then the disk cache, and last a blocking download. To avoid blocking, a caller
 * can ask NeedsDownload, send the QueryFor request itself and hand the response to Accept.
 */
#include "engine/assets/bundle_store.h"

#include "engine/assets/assets.h"
#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/io/folders.h"

namespace engine {
namespace {

bool IsSound(const BundleEntry& bundle, ByteView bytes) { return ToHex(Sha256(bytes)) == bundle.sha256; }

// With the digest as its name, a changed bundle gets a new file and never meets the old one.
Path CachedFile(const BundleEntry& bundle) { return JoinInside(Folders::Cache() / "bundles", bundle.sha256); }

Path PackagedFile(const BundleEntry& bundle) {
  return JoinInside(Folders::Packaged() / (bundle.builtIn ? packaged::kBuiltInFolder : packaged::kBundleFolder),
                    bundle.file);
}

}  // namespace

std::string BundleStore::AddressOf(const std::string& file, bool isBundle) const {
  const std::string address = remoteAddress.empty()
                                  ? fmt::format("{}/{}/{}", Folders::PackagedAddress(), packaged::kBundleFolder, file)
                                  : fmt::format("{}/{}", remoteAddress, file);
  return rewrite ? rewrite(address, isBundle) : address;
}

WebQuery BundleStore::QueryFor(const BundleEntry& bundle) const {
  // An error page may be longer than a small bundle, and its status is the better message.
  constexpr size_t kErrorPageSize = 16384;
  // A bundle of 1000 bytes may thus bring a response of up to 17384.
  return {.url = AddressOf(bundle.file, true), .sizeLimit = static_cast<size_t>(bundle.size) + kErrorPageSize};
}

// The test of the disk cache comes last as it reads and hashes a file, and it leaves the bundle
// open if it succeeds. A local file counts without a look at whether it exists; Open reports one
// that is missing.
bool BundleStore::NeedsDownload(const BundleEntry& bundle) {
  return !IsOpen(bundle) && !LocalFile(bundle) && !IsPackaged(bundle) && !OpenCached(bundle);
}

bool BundleStore::IsPackaged(const BundleEntry& bundle) {
  if (m_packaged.contains(bundle.sha256)) return true;
  const Path file = PackagedFile(bundle);
  std::error_code error;
  // Comparing sizes first spares reading and hashing a file that cannot match.
  if (std::filesystem::file_size(file, error) != static_cast<uintmax_t>(bundle.size) || error) return false;
  const std::optional<Bytes> bytes = TryReadFile(file);
  if (!bytes || !IsSound(bundle, *bytes)) return false;
  // Only success is remembered, so the file is not hashed again; a copy that fails is looked at
  // anew each time.
  m_packaged.insert(bundle.sha256);
  return true;
}

void BundleStore::Accept(const BundleEntry& bundle, const WebResponse& response) {
  if (!response.Succeeded()) throw AssetError("Cannot fetch {}: {}", bundle.file, response.error);
  // This comes before the write, so that bytes with a wrong digest reach neither the cache nor
  // m_open.
  if (!IsSound(bundle, response.body)) throw AssetError("The bundle {} is refused: its digest is wrong", bundle.file);
  WriteFile(CachedFile(bundle), response.body);
  m_open.try_emplace(bundle.sha256, response.body);
}

BundleArchive& BundleStore::Open(const BundleEntry& bundle) {
  if (!IsOpen(bundle)) {
    const std::optional<Path> local = LocalFile(bundle);
    // With the main thread held up, a packaged copy beats the server even when the address is remote.
    if (!OpenIfSound(bundle, local.value_or(PackagedFile(bundle))) && !OpenCached(bundle)) {
      // A bundle with a local place is not asked for over the network, so the search ends here.
      if (local) throw AssetError("The bundle {} is missing, or its digest is wrong", local->string());
      Accept(bundle, WebTransfer(QueryFor(bundle)).Run());
    }
  }
  return m_open.at(bundle.sha256);
}

std::optional<Path> BundleStore::LocalFile(const BundleEntry& bundle) const {
  return bundle.builtIn ? PackagedFile(bundle) : Folders::FileAt(AddressOf(bundle.file, true));
}

bool BundleStore::OpenCached(const BundleEntry& bundle) { return OpenIfSound(bundle, CachedFile(bundle)); }

bool BundleStore::OpenIfSound(const BundleEntry& bundle, const Path& file) {
  std::optional<Bytes> bytes = TryReadFile(file);
  // A missing file and a wrong digest are treated alike: the caller goes on to the next place.
  if (!bytes || !IsSound(bundle, *bytes)) return false;
  m_open.try_emplace(bundle.sha256, std::move(*bytes));
  return true;
}

}  // namespace engine

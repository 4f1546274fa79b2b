/*
 * Reads, checks, writes and indexes signed JSON lists of bundles and their assets. Read verifies
 * the signature before it parses, then passes each bundle to Add, which checks it and files it
 * under its file name, its assets' names and their keys. Locate answers from that index. Write and
 * CheckSignature share the constants for the first line, so both sides change together.
 */
#include "engine/assets/catalog.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/io/files.h"

namespace engine {

// The generated reader throws when a field is missing, so a field added here makes catalogs
// written without it unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AssetEntry, name, kind, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BundleEntry, name, file, size, sha256, needs, assets, builtIn)

namespace {

// The file is JSON whose first line is fixed, so that the signature can cover the exact bytes of all the other lines.
constexpr std::string_view kBeforeSignature = "{\"signature\": \"";
constexpr std::string_view kAfterSignature = "\",\n";
constexpr int64_t kLargestBundle = int64_t{1} << 30;
constexpr size_t kDigestSize = 32;

void CheckSignature(std::string_view file, ByteView publicKey) {
  // The split is at the first match, so the body is all that follows the first line, from
  // "bundles" to the closing brace and newline.
  const auto [head, body] = SplitOnce(file, kAfterSignature);
  if (!head.starts_with(kBeforeSignature)) throw FormatError("it does not begin with a signature");
  if (!Verify(publicKey, AsBytes(body), FromHex(head.substr(kBeforeSignature.size())))) {
    throw FormatError("the signature is wrong");
  }
}

void Check(const BundleEntry& bundle) {
  if (!IsSafeRelativePath(bundle.file)) throw FormatError("the path \"{}\" leaves its folder", bundle.file);
  if (bundle.size < 0 || bundle.size > kLargestBundle) throw FormatError("the size {} is impossible", bundle.size);
  // That is 64 hex digits as text. The bundle store uses the digest as a key and as a file name.
  if (FromHex(bundle.sha256).size() != kDigestSize) throw FormatError("the digest is not a SHA-256");
}

}  // namespace

std::shared_ptr<const Catalog> Catalog::Read(std::string id, ByteView file, ByteView publicKey,
                                             std::string_view fileName) {
  auto catalog = std::make_shared<Catalog>();
  catalog->m_id = std::move(id);
  catalog->m_hash = HashOf(file);
  // Says which bundle is being read when something throws. It counts those already added, so a
  // fault in the third reads "bundles[2]: "; a wrong signature leaves it empty.
  std::string place;
  try {
    CheckSignature(AsText(file), publicKey);
    const auto json = nlohmann::json::parse(AsText(file));
    for (const auto& entry : json.at("bundles").get_ref<const nlohmann::json::array_t&>()) {
      place = fmt::format("bundles[{}]: ", catalog->m_bundles.size());
      // The reader would cut any other number to a whole one, and has no whole number for one beyond 64 bits.
      if (const auto& size = entry.at("size"); !size.is_number_integer()) {
        throw FormatError("the size {} is no whole number", size.dump());
      }
      catalog->Add(entry.get<BundleEntry>());
    }
  } catch (const std::exception& problem) {
    const std::string name =
        fileName.empty() || fileName == catalog->m_id ? catalog->m_id : fmt::format("{} ({})", catalog->m_id, fileName);
    throw AssetError("The catalog {} is refused: {}{}", name, place, problem.what());
  }
  return catalog;
}

std::string Catalog::Write(const std::vector<BundleEntry>& bundles, ByteView privateKey) {
  // The doubled brace is an escaped one that closes the object opened in kBeforeSignature, so the
  // body is JSON only together with the first line. Exactly these bytes are signed.
  const std::string body = fmt::format("\"bundles\": {}}}\n", nlohmann::json(bundles).dump(1));
  return fmt::format("{}{}{}{}", kBeforeSignature, ToHex(Sign(privateKey, AsBytes(body))), kAfterSignature, body);
}

std::string Catalog::HashOf(ByteView file) { return ToHex(Sha256(file)); }

// The span points into the index and so must not outlive the catalog; an unknown key gives an
// empty one.
std::span<const Location> Catalog::Locate(std::string_view key) const {
  const auto found = m_locations.find(key);
  return found == m_locations.end() ? std::span<const Location>() : found->second;
}

void Catalog::Add(BundleEntry entry) {
  Check(entry);
  // The entry moves to its final place before it is indexed, because the locations point at the
  // assets inside it.
  const auto bundle = m_bundles.emplace_back(std::make_shared<const BundleEntry>(std::move(entry)));
  Index(bundle->file, {bundle});
  for (const AssetEntry& asset : bundle->assets) {
    Index(asset.name, {bundle, &asset});
    for (const std::string& key : asset.keys) Index(key, {bundle, &asset});
  }
}

// Each key enters m_keys once, when its first location is added.
void Catalog::Index(const std::string& key, const Location& location) {
  std::vector<Location>& locations = m_locations[key];
  if (locations.empty()) m_keys.push_back(key);
  // An asset "a" that also lists "a" among its keys is filed there once. Looking at the last
  // location is enough, as one asset's names are indexed in a row.
  if (locations.empty() || !location.asset || locations.back().asset != location.asset) locations.push_back(location);
}

}  // namespace engine

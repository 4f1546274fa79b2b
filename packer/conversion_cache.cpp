/*
 * Runs a converter only when no stored result fits its source. A stored result fits if its stamp
 * is the current one and every input that the converter looked at still has the fingerprint it had
 * then. Otherwise the conversion runs, gathering its inputs and assets as it goes, and Store
 * writes both for the next run.
 */
#include "packer/conversion_cache.h"

#include <nlohmann/json.hpp>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"

namespace packer {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reference, name, kind, place)

using nlohmann::json;

// A file holds the length of a JSON head, the head, and then the bytes of each asset.

ConversionCache::Result ConversionCache::Run(const Converter& converter, Conversion conversion) const {
  if (auto assets = Load(conversion)) return {std::move(*assets)};
  // Watched here for every converter, so that the source is an input even if the converter never
  // calls Read for it.
  conversion.Watch(conversion.File());
  converter.convert(conversion);
  // A converter that throws never gets here, so failures are not kept and are tried again.
  if (!m_folder.empty()) Store(conversion);
  return {std::move(conversion.m_assets), true};
}

std::optional<std::vector<PackedAsset>> ConversionCache::Load(const Conversion& conversion) const {
  if (m_folder.empty()) return std::nullopt;
  try {
    const Bytes file = ReadFile(FileFor(conversion));
    ByteReader reader(file);
    const json head = json::parse(AsText(reader.Take(reader.Read<int64_t>())));
    if (head.at("stamp") != m_stamp) return std::nullopt;
    // An input that was missing has an empty fingerprint, so its appearing later counts as a
    // change.
    for (const auto& [path, fingerprint] : head.at("inputs").get<std::map<std::string, std::string>>()) {
      if (conversion.Fingerprint(path) != fingerprint) return std::nullopt;
    }
    // The bytes have no marks between them: with sizes 10 and 5, the second asset starts 10 bytes
    // after the head. The order must be the one in which Store wrote them.
    std::vector<PackedAsset> assets;
    for (const json& asset : head.at("assets")) {
      assets.push_back(
          {asset.at("name"), asset.at("kind"), ToBytes(reader.Take(asset.at("size"))), asset.at("references")});
    }
    return assets;
  } catch (const std::exception&) {
    return std::nullopt;  // Missing or damaged: it is made again.
  }
}

void ConversionCache::Store(const Conversion& conversion) const {
  json assets = json::array();
  for (const PackedAsset& asset : conversion.m_assets) {
    assets.push_back(
        {{"name", asset.name}, {"kind", asset.kind}, {"size", asset.bytes.size()}, {"references", asset.references}});
  }
  const std::string head = json{{"stamp", m_stamp}, {"inputs", conversion.m_inputs}, {"assets", assets}}.dump();
  Bytes file;
  Append(file, static_cast<int64_t>(head.size()));
  Append(file, AsBytes(head));
  for (const PackedAsset& asset : conversion.m_assets) Append(file, asset.bytes);
  WriteFile(FileFor(conversion), file);
}

Path ConversionCache::FileFor(const Conversion& conversion) const {
  // Hashing the path gives one flat file name for each source, and a changed source overwrites its
  // old entry.
  return m_folder / ToHex(Sha256(AsBytes(conversion.File())));
}

}  // namespace packer

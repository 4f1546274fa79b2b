/*
 * Turns an asset's name into a shared, decoded object. Find and BuiltIn ask the CatalogSet for a
 * location; AssetCache::Load then picks a decoder by kind and class, reads the bytes through the
 * BundleStore and keeps the result. Decoders may call Find for what they refer to, so loads nest.
 * The decoder table is static, while the cache, the store and the catalogs are reached as
 * services.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/assets/asset_cache.h"
#include "engine/assets/bundle_store.h"
#include "engine/assets/catalog_set.h"
#include "engine/assets/catalogs.h"
#include "engine/core/service.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

struct ClassDecoder {
  const std::type_info* type;
  Assets::Decoder decode;
};

std::shared_ptr<Object> DecodeText(const AssetFile& file) {
  return std::make_shared<TextAsset>(file.title, std::string(WithoutByteOrderMark(AsText(file.bytes))));
}

std::shared_ptr<Object> DecodeTemplate(const AssetFile& file) {
  return Template::Parse(file.name, AsText(file.bytes), [](const std::string& name, const std::type_info& type) {
    // Find's null becomes an exception here, so that a missing reference is reported by its name.
    if (auto asset = Assets::Find(name, type)) return asset;
    throw AssetError("there is no asset \"{}\"", name);
  });
}

/// Like the type registry, it describes the program and so outlives any one engine.
std::vector<ClassDecoder>& DecodersOf(std::string_view kind) {
  static std::map<std::string, std::vector<ClassDecoder>> decoders{
      {"text", {{&typeid(TextAsset), DecodeText}}},
      {"template", {{&typeid(Template), DecodeTemplate}}},
      {"scene", {{&typeid(Template), DecodeTemplate}}},
  };
  // An unknown kind gets an empty list, which callers must test for. Adding it leaves references
  // to the other lists valid, since a map's nodes do not move.
  return decoders[std::string(kind)];
}

const ClassDecoder* ExactDecoder(std::string_view kind, const std::type_info& type) {
  const auto& decoders = DecodersOf(kind);
  const auto found = std::ranges::find_if(decoders, [&](const ClassDecoder& decoder) { return *decoder.type == type; });
  return found == decoders.end() ? nullptr : &*found;
}

// Without an exact match the kind's first decoder serves, so what it makes may not be of the class
// asked for; the typed Find then casts it to null.
const ClassDecoder& DecoderFor(const AssetEntry& asset, const std::type_info& type) {
  if (const ClassDecoder* exact = ExactDecoder(asset.kind, type)) return *exact;
  if (DecodersOf(asset.kind).empty()) throw AssetError("{}: nothing decodes the kind \"{}\"", asset.name, asset.kind);
  return DecodersOf(asset.kind).front();
}

std::shared_ptr<Object> LoadIfThere(const std::optional<Location>& location, const std::type_info& type) {
  return location ? Service<AssetCache>().Load(*location, type) : nullptr;
}

}  // namespace

std::shared_ptr<Object> AssetCache::Load(const Location& location, const std::type_info& type) {
  const AssetEntry& asset = *location.asset;
  const ClassDecoder& decoder = DecoderFor(asset, type);
  // The key holds the decoder's class and not the one asked for, so Find<Object> and
  // Find<TextAsset> on one text share a single object.
  const Key key{location.bundle->sha256, asset.name, *decoder.type};
  if (const auto found = m_loaded.find(key); found != m_loaded.end()) return found->second;

  // A key already in the set is being decoded further up the stack: if A needs B and B needs A,
  // the second load of A stops here instead of recursing without end.
  if (!m_decoding.insert(key).second) throw AssetError("{} refers to itself", asset.name);
  try {
    // Read gives a copy, so the bytes outlast whatever nested loads do to the open bundles.
    const Bytes bytes = Service<BundleStore>().Open(*location.bundle).Read(asset.name);
    std::shared_ptr<Object> object = decoder.decode({asset.name, asset.Title(), bytes});
    // Null counts as a failure, which keeps null out of m_loaded.
    if (!object) throw FormatError("it is no {}", asset.kind);
    m_decoding.erase(key);
    return m_loaded[key] = std::move(object);
  } catch (const std::exception& problem) {
    // Were the key left behind, the next try would be reported as an asset that refers to itself.
    m_decoding.erase(key);
    throw AssetError("Cannot load {}: {}", asset.name, problem.what());
  }
}

// A use count of 1 means that the cache is the last owner. The loop ends with the first pass that
// erases nothing.
void AssetCache::DropUnused() {
  // Dropping one may free those that it held.
  while (std::erase_if(m_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

void Assets::AddDecoder(const std::string& kind, const std::type_info& type, Decoder decoder) {
  // The first decoder for a kind and class stays and a repeat is ignored, so registering again in
  // one process adds no doubles.
  if (!ExactDecoder(kind, type)) DecodersOf(kind).push_back({&type, std::move(decoder)});
}

bool Assets::Decodes(std::string_view kind, const std::type_info& type) {
  if (type == typeid(Object) || ExactDecoder(kind, type)) return true;
  const TypeInfo* wanted = Types::Find(type);
  // The first decoder's class decides, because DecoderFor falls back to that one.
  const TypeInfo* made = DecodersOf(kind).empty() ? nullptr : Types::Find(*DecodersOf(kind).front().type);
  return wanted && made && made->IsA(*wanted);
}

std::shared_ptr<Object> Assets::Find(std::string_view name, const std::type_info& type) {
  return LoadIfThere(Service<CatalogSet>().LocateName(name), type);
}

std::shared_ptr<Object> Assets::BuiltIn(std::string_view path, const std::type_info& type) {
  return LoadIfThere(Service<CatalogSet>().LocateBuiltIn(path), type);
}

void Assets::UnloadUnused() {
  Service<AssetCache>().DropUnused();
  Service<BundleStore>().CloseAll();
}

void TextAsset::Describe(Type<TextAsset>& type) {
  // The bytes are made from the text at each read, so they lack a byte order mark that the file
  // began with.
  type.Property("name", &TextAsset::name).Property("text", &TextAsset::text).Property("bytes", [](TextAsset& self) {
    return ToBytes(self.text);
  });
}

void Assets::Describe(Type<Assets>& type) {
  type.Static("Find", [](std::string name) { return Find<Object>(name); })
      .Static("BuiltIn", [](std::string path) { return BuiltIn<Object>(path); })
      .Static("UnloadUnused", &UnloadUnused);
}

void RegisterAssetTypes() {
  Register<TextAsset>("TextAsset");
  Register<Assets>("Assets");
  Register<Download>("Download");
  RegisterDerived<AssetLoad, Download>("AssetLoad");
  Register<SceneFetch>("SceneFetch");
}

}  // namespace engine

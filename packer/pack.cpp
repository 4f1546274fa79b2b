/*
 * Packs in four stages: scanning the tree into sources and bundles, converting the sources on
 * several threads, giving the resulting assets their names in a bundle, and resolving references
 * between assets. The stages share the members of one object. Later ones keep raw pointers into
 * the source list, the bundle map and the conversion results, so sources may be added only while
 * scanning. Problems are collected rather than thrown at once, and a stage starts only when the
 * ones before it reported none.
 */
#include "packer/pack.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "packer/conversion_cache.h"
#include "packer/output.h"
#include "packer/template_check.h"

namespace packer {
namespace {

// The converter is null when none takes the file, but that is reported too, so the run ends before
// a later stage could follow the pointer. The bundle lies in a std::map, whose elements stay in
// place while others are added.
struct Source {
  std::string file;
  const Converter* converter = nullptr;
  PlannedBundle* bundle = nullptr;
  ConversionCache::Result result;
};

struct Placed {
  const Source* source;
  PackedAsset* asset;
};

/// Notes, hidden files, and what other sources include.
bool IsSkipped(const std::string& name) {
  return name.starts_with('.') || name.starts_with('_') || name.ends_with(".md");
}

class Packing {
 public:
  explicit Packing(const PackOptions& options) : m_options(options) {}

  PackSummary Run() {
    if (!std::filesystem::is_directory(m_options.assets))
      throw FileError("{}: not a folder", m_options.assets.string());
    if (const Path file = m_options.assets / PackSettings::kFile; FileExists(file)) {
      // A broken settings file does not stop the scan, so its message arrives together with those
      // of the first stage.
      Attempt(file.filename(), [&] { m_settings = PackSettings::Read(file); });
    }
    for (auto stage : {&Packing::Scan, &Packing::Convert, &Packing::Place, &Packing::Link}) {
      (this->*stage)();
      // Threads report in no fixed order; sorting gives the same message at every run.
      std::ranges::sort(m_problems);
      if (!m_problems.empty()) throw Error(Join(m_problems, "\n"));
    }
    // A folder without assets, such as a top that holds only subfolders, makes no bundle. No other
    // bundle can need an erased one, since needs come from assets found there. Nothing below may
    // follow Source::bundle, because its bundle may be gone.
    std::erase_if(m_bundles, [](const auto& bundle) { return bundle.second.contents.empty(); });
    WriteOutput(m_options.output, m_settings, m_bundles, m_options.signingKey);
    return {.sources = static_cast<int>(m_sources.size()),
            .converted = static_cast<int>(std::ranges::count_if(m_sources, [](auto& s) { return s.result.converted; })),
            .assets = static_cast<int>(m_assets.size()),
            .bundles = static_cast<int>(m_bundles.size())};
  }

 private:
  // Locked because the conversion threads report at the same time.
  void Report(const Path& file, const std::string& problem) {
    const std::lock_guard lock(m_problemsMutex);
    m_problems.push_back(fmt::format("{}: {}", (m_options.assets / file).string(), problem));
  }

  // Turns an exception into a reported line. On a conversion thread this is essential: an
  // exception that left the thread would end the program.
  void Attempt(const Path& file, const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& problem) {
      Report(file, problem.what());
    }
  }

  void Scan() { ScanFolder({}, nullptr); }

  /// A folder belongs to the bundle above it, unless it has a manifest or lies at the top.
  void ScanFolder(const Path& folder, PlannedBundle* bundle) {
    const Path manifest = folder / Manifest::kFile;
    const bool declared = FileExists(m_options.assets / manifest);
    if (declared || !bundle) {
      bundle = &m_bundles[folder];
      bundle->manifest.folder = folder;
      if (declared) Attempt(manifest, [&] { bundle->manifest = Manifest::Read(m_options.assets / manifest, folder); });
    }
    const std::filesystem::directory_iterator listing(m_options.assets / folder);
    // A directory is listed in no particular order. The set sorts the entries by path, so sources
    // and the assets made from them come in the same order each time.
    for (const auto& entry : std::set(begin(listing), end(listing))) {
      const Path path = folder / entry.path().filename();
      if (IsSkipped(path.filename()) || path == manifest || path == PackSettings::kFile) continue;
      if (entry.is_directory()) {
        // Null makes the subfolder start its own bundle. Without a manifest at the top, "ui"
        // starts one and "ui/icons" joins it; with one at the top, both belong to the top bundle
        // unless they have manifests.
        ScanFolder(path, folder.empty() && !declared ? nullptr : bundle);
      } else {
        m_sources.push_back({path, ConverterFor(path), bundle});
      }
    }
  }

  // The longest matching extension wins: of ".b" and ".a.b", the second takes "x.a.b". Between
  // equal ones the first in the list stays.
  const Converter* ConverterFor(const std::string& file) {
    const Converter* best = nullptr;
    for (const Converter& converter : m_options.converters) {
      if (file.ends_with(converter.extension) && (!best || converter.extension.size() > best->extension.size())) {
        best = &converter;
      }
    }
    if (!best) Report(file, "no converter takes this extension");
    return best;
  }

  void Convert() {
    const ConversionCache cache(m_options.cache, m_options.cacheStamp);
    // Each thread draws the next index from this counter, so a source is converted once and its
    // result is written by one thread. The threads are joined when the vector is destroyed, which
    // happens before the counter and the cache go, as they are declared earlier.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        for (size_t index = next++; index < m_sources.size(); index = next++) ConvertOne(cache, m_sources[index]);
      });
    }
  }

  void ConvertOne(const ConversionCache& cache, Source& source) {
    // With the extension ".atlas.svg", "ui/start.atlas.svg" is named "ui/start".
    const std::string name = source.file.substr(0, source.file.size() - source.converter->extension.size());
    Attempt(source.file, [&] { source.result = cache.Run(*source.converter, {m_options.assets, source.file, name}); });
  }

  void Place() {
    for (Source& source : m_sources) {
      for (PackedAsset& asset : source.result.assets) PlaceOne(source, asset);
    }
    for (const auto& [folder, bundle] : m_bundles) {
      for (const auto& [address, target] : bundle.manifest.addresses) {
        // Checked once everything is placed, since any source of the bundle may supply the target.
        // In folder "ui", the target "start" means the asset "ui/start".
        if (bundle.contents.contains(Path(folder) / target)) continue;
        Report(Path(folder) / Manifest::kFile, fmt::format("addresses.{}: the bundle has no \"{}\"", address, target));
      }
    }
  }

  void PlaceOne(const Source& source, PackedAsset& asset) {
    const Manifest& manifest = source.bundle->manifest;
    const Converter& converter = *source.converter;
    std::vector<std::string> keys = manifest.AddressesOf(
        asset.name, converter.addressExtension.empty() ? converter.extension : converter.addressExtension);
    Claim(asset.name, source, asset);
    for (const std::string& address : keys) Claim(address, source, asset);
    // Labels join the keys only after the addresses are claimed, because many assets may share a
    // label.
    std::ranges::copy(manifest.Labels(), std::back_inserter(keys));

    m_assets[asset.name] = {&source, &asset};
    source.bundle->assets.push_back({asset.name, asset.kind, std::move(keys)});
    // Only a view: the bytes stay in the source's result, which has to live until the output is
    // written.
    source.bundle->contents[asset.name] = asset.bytes;
  }

  /// A name or an address means one asset.
  void Claim(const std::string& key, const Source& source, PackedAsset& asset) {
    // The first to claim a key keeps it. An address equal to the asset's own name finds the same
    // asset and passes.
    const Placed& holder = m_claims.try_emplace(key, Placed{&source, &asset}).first->second;
    if (holder.asset != &asset) Report(source.file, fmt::format("\"{}\" is taken by {}", key, holder.source->file));
  }

  void Link() {
    const AssetLookup lookup = [this](const std::string& name) {
      const auto found = m_assets.find(name);
      return found == m_assets.end() ? nullptr : found->second.asset;
    };
    for (const auto& [name, placed] : m_assets) {
      Attempt(placed.source->file, [&] { CheckTemplate(*placed.asset, lookup); });
      for (const Reference& reference : placed.asset->references) LinkOne(*placed.source, reference);
    }
  }

  void LinkOne(const Source& source, const Reference& reference) {
    const auto found = m_assets.find(reference.name);
    // A reference without a kind accepts an asset of any kind.
    if (found == m_assets.end() || (!reference.kind.empty() && reference.kind != found->second.asset->kind)) {
      return Report(source.file, fmt::format("{}: there is no {} \"{}\"", reference.place,
                                             reference.kind.empty() ? "asset" : reference.kind, reference.name));
    }
    const PlannedBundle* needed = found->second.source->bundle;
    const std::string& package = needed->manifest.package;
    // A bundle in package "a" may use "a" and bundles without a package, but one without a package
    // may not use "a".
    if (!package.empty() && package != source.bundle->manifest.package) {
      Report(source.file,
             fmt::format("{}: \"{}\" is only for the package {}", reference.place, reference.name, package));
    }
    if (needed != source.bundle) source.bundle->needs.insert(needed->manifest.BundleName());
  }

  const PackOptions& m_options;
  PackSettings m_settings;
  PlannedBundles m_bundles;
  std::vector<Source> m_sources;
  // m_assets holds names only and serves references; m_claims holds addresses as well and serves
  // to find clashes.
  std::map<std::string, Placed> m_assets, m_claims;
  std::mutex m_problemsMutex;
  std::vector<std::string> m_problems;
};

}  // namespace

PackSummary Pack(const PackOptions& options) { return Packing(options).Run(); }

Bytes ReadOrMakeSigningKey(const Path& file) {
  // A new key is read back below, so it passes the same check as an old one.
  if (!std::filesystem::exists(file)) WriteTextFile(file, ToHex(SecureRandom(kSigningKeySize)), FileAccess::OwnerOnly);
  const std::string digits(Trim(ReadTextFile(file)));
  if (digits.size() != 2 * kSigningKeySize || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    throw FormatError("{}: a signing key is {} hexadecimal digits", file.string(), 2 * kSigningKeySize);
  }
  return FromHex(digits);
}

}  // namespace packer

/*
 * Turns planned bundles into the files of the packaged folder. A bundle goes to one of two
 * subfolders by its builtIn flag, and the entry that comes back feeds the catalog of that
 * subfolder or of the bundle's package. The object for each subfolder remembers the names written
 * during the run, and that memory decides what is deleted at the end. A file put there by any
 * other path would therefore be removed again.
 */
#include "packer/output.h"

#include "engine/assets/bundle_archive.h"
#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"

namespace packer {
namespace {

constexpr size_t kDigitsInFileName = 12;

void WriteIfChanged(const Path& file, ByteView bytes) {
  const std::optional<Bytes> old = TryReadFile(file);
  if (!old || !std::ranges::equal(*old, bytes)) WriteFile(file, bytes);
}

/// A folder that holds only what the packer has put there.
class OwnedFolder {
 public:
  explicit OwnedFolder(Path path) : m_path(std::move(path)) {}

  void Write(const std::string& name, ByteView bytes) {
    WriteIfChanged(JoinInside(m_path, name), bytes);
    m_names.insert(name);
  }

  /// The digest is in the file's name, so that no web cache can answer with another version.
  BundleEntry WriteBundle(const PlannedBundle& plan) {
    const Bytes bytes = BundleArchive::Write(plan.contents);
    const std::string digest = ToHex(Sha256(bytes));
    // Folder "games/slots" gives the stem "games_slots". Folders "a/b" and "a_b" share a stem; the
    // digest separates them, unless their bytes are equal, and then one file serves both.
    const std::string stem = plan.manifest.folder.empty() ? "top" : Replace(plan.manifest.folder, "/", "_");
    const std::string file = fmt::format("{}_{}.bundle", stem, digest.substr(0, kDigitsInFileName));
    Write(file, bytes);
    return {.name = plan.manifest.BundleName(),
            .file = file,
            .size = std::ssize(bytes),
            .sha256 = digest,
            .needs = {plan.needs.begin(), plan.needs.end()},
            .assets = plan.assets,
            .builtIn = plan.manifest.builtIn};
  }

  /// One name a line, its own too.
  void WriteList(const std::string& name) {
    // Added before the join, because the text is formatted before Write could add the name.
    m_names.insert(name);
    Write(name, AsBytes(fmt::format("{}\n", fmt::join(m_names, "\n"))));
  }

  void RemoveTheRest() const {
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
      // Subfolders are left alone; only regular files are compared with the names.
      if (entry.is_regular_file() && !m_names.contains(entry.path().filename())) std::filesystem::remove(entry);
    }
  }

 private:
  Path m_path;
  std::set<std::string> m_names;
};

}  // namespace

void WriteOutput(const Path& folder, const PackSettings& settings, const PlannedBundles& bundles, ByteView signingKey) {
  OwnedFolder builtInFolder(folder / packaged::kBuiltInFolder), bundleFolder(folder / packaged::kBundleFolder);
  std::vector<BundleEntry> builtIn;
  // The empty package is there from the start, so the main catalog is written even when no bundle
  // belongs in it.
  std::map<std::string, std::vector<BundleEntry>> packages{{"", {}}};
  for (const auto& [name, plan] : bundles) {
    if (plan.manifest.builtIn) {
      builtIn.push_back(builtInFolder.WriteBundle(plan));
    } else {
      packages[plan.manifest.package].push_back(bundleFolder.WriteBundle(plan));
    }
  }

  builtInFolder.Write(Path(packaged::kBuiltInCatalog).filename(), AsBytes(Catalog::Write(builtIn, signingKey)));
  for (const auto& [package, entries] : packages) {
    const std::string catalog = Catalog::Write(entries, signingKey);
    bundleFolder.Write(settings.CatalogName(package) + ".json", AsBytes(catalog));
    bundleFolder.Write(settings.CatalogName(package) + ".hash", AsBytes(Catalog::HashOf(AsBytes(catalog))));
  }
  bundleFolder.WriteList(settings.FileMapName());
  // Names the main catalog, so it follows the catalog itself.
  WriteIfChanged(folder / packaged::kMainCatalogName, AsBytes(settings.CatalogName("") + ".json"));
  WriteIfChanged(folder / packaged::kPublicKey, AsBytes(ToHex(PublicKeyOf(signingKey))));
  builtInFolder.RemoveTheRest();
  bundleFolder.RemoveTheRest();
}

}  // namespace packer

/*
 * Reads settings and manifests strictly, and works out the names under which assets are found.
 * Both readers take the known keys out of a JSON object one by one and refuse whatever is left, so
 * Finish must follow the last Take. A new field needs a Take of its own, or files that use it are
 * rejected.
 */
#include "packer/manifest.h"

#include <nlohmann/json.hpp>

namespace packer {
namespace {

/// Reads the fields of a JSON object, and refuses those that nobody asked for.
class Fields {
 public:
  // The flags let parse throw on bad JSON and skip comments in it.
  explicit Fields(const Path& file) : m_json(nlohmann::json::parse(ReadTextFile(file), nullptr, true, true)) {
    if (!m_json.is_object()) throw FormatError("expected an object");
  }

  // A missing key leaves the value as it was, so defaults hold. Otherwise the key is erased, and
  // the count of 1 becomes true.
  template <class T>
  bool Take(const char* key, T& value) {
    if (!m_json.contains(key)) return false;
    try {
      m_json[key].get_to(value);
    } catch (const nlohmann::json::exception& problem) {
      throw FormatError("{}: {}", key, problem.what());
    }
    return m_json.erase(key);
  }

  void Finish() const {
    if (!m_json.empty()) throw FormatError("unknown field \"{}\"", m_json.begin().key());
  }

 private:
  nlohmann::json m_json;
};

// "shop" and "icons" make "shop-icons".
std::string InPackage(const std::string& package, const std::string& key) {
  return package.empty() ? key : package + "-" + key;
}

}  // namespace

PackSettings PackSettings::Read(const Path& file) {
  PackSettings settings;
  Fields fields(file);
  fields.Take("platform", settings.platform);
  fields.Take("appVersion", settings.appVersion);
  fields.Finish();
  return settings;
}

std::string PackSettings::CatalogName(const std::string& package) const {
  return fmt::format("catalog_{}_{}{}{}", platform, appVersion, package.empty() ? "" : "_", package);
}

std::string PackSettings::FileMapName() const { return fmt::format("{}_{}_fileMap.txt", platform, appVersion); }

Manifest Manifest::Read(const Path& file, std::string folder) {
  Manifest manifest{.folder = std::move(folder)};
  Fields fields(file);
  fields.Take("builtIn", manifest.builtIn);
  fields.Take("package", manifest.package);
  fields.Take("labels", manifest.labels);
  fields.Take("addresses", manifest.addresses);
  // Take stands first so that the key is erased even in a built-in manifest. Built-in without an
  // address gets an empty one; with neither, the address stays unset and AddressesOf derives none
  // from asset names.
  if (std::string address; fields.Take("address", address) || manifest.builtIn) manifest.address = address;
  fields.Finish();
  if (manifest.builtIn && !manifest.package.empty()) throw FormatError("what is built in belongs to no package");
  return manifest;
}

std::string Manifest::Inside(const std::string& assetName) const {
  if (folder.empty()) return assetName;
  // In the folder "kit", "kit/button" gives "button", while "kitchen/door" gives the empty string,
  // which stands for outside.
  return assetName.starts_with(folder + "/") ? assetName.substr(folder.size() + 1) : "";
}

std::vector<std::string> Manifest::AddressesOf(const std::string& assetName, const std::string& extension) const {
  std::vector<std::string> found;
  const std::string inside = Inside(assetName);
  if (address && !inside.empty()) {
    // Package "shop", address "ui", inside "button" and extension ".png" give "shop-ui/button.png"
    // and "shop-ui/button".
    const std::string bare = InPackage(package, address->empty() ? inside : *address + "/" + inside);
    found = {bare + extension, bare};
  }
  for (const auto& [further, target] : addresses) {
    // These further addresses count even when no address is set, and get no extension added.
    if (target == inside) found.push_back(InPackage(package, further));
  }
  return found;
}

std::vector<std::string> Manifest::Labels() const {
  std::vector<std::string> keys;
  for (const std::string& label : labels) keys.push_back(InPackage(package, label));
  return keys;
}

}  // namespace packer

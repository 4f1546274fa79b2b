// The two files that say how the assets folder is packed. docs/content.md describes them.
#pragma once

#include "packer/converter.h"

namespace packer {

/// "pack.json", at the top.
struct PackSettings {
  static constexpr std::string_view kFile = "pack.json";
  static PackSettings Read(const Path& file);

  /// Without the extension. The main catalog has no package.
  std::string CatalogName(const std::string& package) const;
  std::string FileMapName() const;

  std::string platform = "Android";
  std::string appVersion = "1.0";
};

/// "bundle.json", which makes its folder a bundle.
struct Manifest {
  static constexpr std::string_view kFile = "bundle.json";
  static Manifest Read(const Path& file, std::string folder);

  std::string BundleName() const { return folder.empty() ? "." : folder; }
  /// The asset's name below the folder; empty when it lies elsewhere.
  std::string Inside(const std::string& assetName) const;
  std::vector<std::string> AddressesOf(const std::string& assetName, const std::string& extension) const;
  std::vector<std::string> Labels() const;

  std::string folder;
  bool builtIn = false;
  std::string package;
  std::vector<std::string> labels;
  std::optional<std::string> address;            ///< What stands for the folder in addresses.
  std::map<std::string, std::string> addresses;  ///< Further ones, each with the name inside the folder that it means.
};

}  // namespace packer

// Writes the packaged folder.
#pragma once

#include <set>

#include "engine/assets/catalog.h"
#include "packer/manifest.h"

namespace packer {

struct PlannedBundle {
  Manifest manifest;
  std::vector<AssetEntry> assets;
  std::map<std::string, ByteView> contents;  ///< By asset name.
  std::set<std::string> needs;
};

/// By folder.
using PlannedBundles = std::map<std::string, PlannedBundle>;

/// Files that are up to date are not touched. Catalogs are written after their bundles, and old bundles go last, so
/// that the folder is usable wherever the run is cut short.
void WriteOutput(const Path& folder, const PackSettings& settings, const PlannedBundles& bundles, ByteView signingKey);

}  // namespace packer

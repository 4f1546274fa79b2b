// Checks templates and scenes against the type registry.
#pragma once

#include "packer/converter.h"

namespace packer {

/// Null when there is no asset of that name.
using AssetLookup = std::function<const PackedAsset*(const std::string& name)>;

/// Adds the assets that a template or scene uses to its references; leaves other kinds alone. Throws an Error that
/// names the place of an unknown component, field or asset.
void CheckTemplate(PackedAsset& asset, const AssetLookup& lookup);

}  // namespace packer

#include "packer/template_check.h"

#include <nlohmann/json.hpp>

namespace packer {

void CheckTemplate(PackedAsset& asset, const AssetLookup&) {
  if (asset.kind == "template" || asset.kind == "scene")
    std::ignore = nlohmann::json::parse(asset.bytes, nullptr, true, true);
}

}  // namespace packer

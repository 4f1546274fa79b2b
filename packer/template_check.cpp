/*
 * Parsing a template or scene calls the Resolver for the assets it names, and each one found is
 * noted as a reference of the asset under check.
 */
#include "packer/template_check.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"

namespace packer {
namespace {

/// Gives nested templates; of other assets it only checks the name and the kind.
struct Resolver {
  std::shared_ptr<Object> operator()(const std::string& name, const std::type_info& type) const {
    const PackedAsset* used = lookup(name);
    if (!used) throw FormatError("there is no asset \"{}\"", name);
    if (!Assets::Decodes(used->kind, type)) {
      throw FormatError("\"{}\" is a {}, which gives no {}", name, used->kind, ReadableName(type));
    }
    user.references.push_back({name, used->kind, user.name});
    // Nested templates are parsed with a copy of this resolver, so what they use is also credited
    // to the outermost asset.
    return type == typeid(Template) ? Template::Parse(name, AsText(used->bytes), *this) : nullptr;
  }

  PackedAsset& user;
  const AssetLookup& lookup;
};

}  // namespace

void CheckTemplate(PackedAsset& asset, const AssetLookup& lookup) {
  if (asset.kind != "template" && asset.kind != "scene") return;
  Template::Parse(asset.name, AsText(asset.bytes), Resolver{asset, lookup})->Check();
}

}  // namespace packer

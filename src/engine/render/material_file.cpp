/*
 * Builds a material by passing each JSON field to SetField, after swapping asset names for the
 * objects that the resolver finds.
 */
#include "engine/render/material_file.h"

#include "engine/core/types/json.h"

namespace engine {

std::shared_ptr<Material> ReadMaterialFile(std::string_view json, const AssetResolver& resolver) {
  const auto material = std::make_shared<Material>();
  const Value root = ParseJson(json);
  for (auto [field, value] : read::Map(root)) {
    try {
      if (field == "shader") value = resolver(read::Text(value), typeid(Shader)).get();
      if (field == "textures") {
        ValueMap textures = read::Map(value);
        for (ValueEntry& entry : textures) entry.value = resolver(read::Text(entry.value), typeid(Texture)).get();
        value = std::move(textures);
      }
      // Fields apply in the map's order, and "blend" resets the queue and switches, so it undoes
      // any of those set before it.
      SetField(*material, field, value);
    } catch (const Error& error) {
      throw FormatError("{}: {}", field, error.what());
    }
  }
  return material;
}

}  // namespace engine

// Materials written as JSON; docs/content.md has the form.
#pragma once

#include <functional>

#include "engine/render/material.h"

namespace engine {

/// How the assets that a material names are had. Built-in shaders are not asked for.
struct MaterialSources {
  std::function<std::shared_ptr<Shader>(const std::string& name)> shader;
  std::function<std::shared_ptr<Texture>(const std::string& name)> texture;
};

/// Throws FormatError, naming the field. Any thread may call it.
std::shared_ptr<Material> ReadMaterialFile(std::string_view json, const MaterialSources& sources);

}  // namespace engine

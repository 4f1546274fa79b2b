// A material in a file of its own: the same JSON fields that a template would give it in place.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace engine {

/// `resolver` gives the shader and the textures. Throws FormatError, naming the field.
std::shared_ptr<Material> ReadMaterialFile(std::string_view json, const AssetResolver& resolver);

}  // namespace engine

// The converters of SVG files and of materials. docs/content.md describes the sources.
#pragma once

#include "packer/converter.h"

namespace packer {

/// One picture, which loads as a Sprite or a Texture.
void ConvertPicture(Conversion& conversion);
/// An atlas, and each <svg> in it as the sprite "<the atlas's name>/<its id>".
void ConvertAtlas(Conversion& conversion);
/// Checks a material, and lists the shader and the textures that it names.
void ConvertMaterial(Conversion& conversion);

}  // namespace packer

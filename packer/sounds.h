// The converter of sound recipes, which sox renders. docs/animation.md describes them.
#pragma once

#include "packer/converter.h"

namespace packer {

/// A mono WAV file. Throws FormatError naming the line.
Bytes RenderSound(const std::string& recipe);
void ConvertSound(Conversion& conversion);

}  // namespace packer

// Font families: JSON that names the installed font files which make them up.
#pragma once

#include "packer/converter.h"

namespace packer {

/// ".font.json": {"regular": [files], "bold": [files]}, each list in the order in which its faces are tried.
void ConvertFont(Conversion& conversion);

}  // namespace packer

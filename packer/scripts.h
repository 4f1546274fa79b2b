// The converters of Lua scripts, which are packed as texts once Lua has compiled them.
#pragma once

#include "packer/converter.h"

namespace packer {

/// Compiles the script without running it. Throws FormatError naming the line of the first mistake; a compiled chunk
/// is refused too, as the app refuses one.
void CheckLua(std::string_view script);
/// A ".lua" file.
void ConvertScript(Conversion& conversion);
/// A ".txt" file, which is a script when its name ends in ".lua", as the slot games' scripts are, or when its bundle
/// has the label of class scripts.
void ConvertText(Conversion& conversion);

}  // namespace packer

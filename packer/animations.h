// Converters of keyframe clips and skeletons: they are packed as written, once they are known to load.
#pragma once

#include "packer/converter.h"

namespace packer {

void ConvertClip(Conversion& conversion);
void ConvertSkeleton(Conversion& conversion);

}  // namespace packer

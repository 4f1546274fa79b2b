/*
 * Parses each source only as a check, drops the result, and emits the bytes unchanged.
 */
#include "packer/animations.h"

#include "engine/anim/clip.h"
#include "engine/anim/skeleton.h"

namespace packer {

void ConvertClip(Conversion& conversion) {
  Clip::Parse(conversion.Name(), conversion.ReadText());
  conversion.Emit("clip", conversion.Read());
}

void ConvertSkeleton(Conversion& conversion) {
  std::vector<Reference> sprites;
  // No sprite is needed here: the callback notes each name, which becomes a reference of any kind.
  Skeleton::Parse(conversion.ReadText(), [&](const std::string& name) {
    sprites.push_back({name, "", "a bone's sprite"});
    return nullptr;
  });
  conversion.Emit("skeleton", conversion.Read()).references = std::move(sprites);
}

}  // namespace packer

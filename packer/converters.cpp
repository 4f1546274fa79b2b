/*
 * Ties each source extension to its converter and to the ending of the asset's address. Extensions
 * overlap, and the longest that fits wins: "move.clip.json" goes to ConvertClip, not to the plain
 * ".json" entry. Where no address ending is given, the source's own extension serves.
 */
#include "packer/converter.h"

#include "engine/pictures/picture_file.h"
#include "packer/animations.h"
#include "packer/fonts.h"
#include "packer/pictures/pictures.h"
#include "packer/scripts.h"
#include "packer/sounds.h"

namespace packer {

std::vector<Converter> Converters() {
  return {
      Verbatim(".json", "template", ".prefab"),
      Verbatim(".scene.json", "scene", ".scene"),
      Verbatim(".data.json", "text", ".json"),
      {".svg", ConvertPicture, ".png"},
      {".atlas.svg", ConvertAtlas, ".atlas"},
      {".material.json", ConvertMaterial, ".material"},
      {".font.json", ConvertFont, ".font"},
      Verbatim(".glsl", asset_kind::kShader),
      {".sound", ConvertSound, ".wav"},
      {".clip.json", ConvertClip, ".clip"},
      {".skeleton.json", ConvertSkeleton, ".skeleton"},
      {".lua", ConvertScript},
      {".txt", ConvertText},
      Verbatim(".xml", "text"),
  };
}

}  // namespace packer

#include "packer/converter.h"

namespace packer {

std::vector<Converter> Converters() {
  return {
      Verbatim(".json", "template", ".prefab"),
      Verbatim(".scene.json", "scene", ".scene"),
      Verbatim(".data.json", "text", ".json"),
      Verbatim(".lua", "text"),
      Verbatim(".txt", "text"),
      Verbatim(".xml", "text"),
  };
}

}  // namespace packer

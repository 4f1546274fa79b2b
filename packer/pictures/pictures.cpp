/*
 * Converts SVG sources and material files into packed assets. The two SVG converters share the
 * parsing and the drawing; the atlas one collects a sprite for each inner <svg> and lets them
 * share a texture before the file is written. Materials keep their bytes as they are and are
 * parsed only to check them and to find what they refer to.
 */
#include "packer/pictures/pictures.h"

#include "engine/pictures/picture_file.h"
#include "engine/render/material_file.h"
#include "packer/pictures/atlas_layout.h"
#include "packer/pictures/svg.h"

namespace packer {
namespace {

pugi::xml_document ReadSvg(Conversion& conversion) {
  const std::string text = conversion.ReadText();
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
    const std::string_view before = std::string_view(text).substr(0, result.offset);
    throw FormatError("line {}: {}", std::ranges::count(before, '\n') + 1, result.description());
  }
  if (!document.child("svg")) throw FormatError("the root element is not <svg>");
  return document;
}

std::shared_ptr<Sprite> DrawMember(pugi::xml_node element, const SpriteAtlas& atlas) {
  const std::string name = element.attribute("id").value();
  try {
    // The atlas holds only the sprites drawn so far, so the second of two equal ids is refused.
    // For the same reason its size plus one is this sprite's number in the message below.
    if (name.empty() || atlas.Find(name)) throw FormatError("it needs an id of its own");
    std::shared_ptr<Sprite> sprite = DrawSvg(element);
    sprite->name = name;
    return sprite;
  } catch (const Error& error) {
    throw FormatError("sprite {} \"{}\": {}", atlas.sprites.size() + 1, name, error.what());
  }
}

}  // namespace

void ConvertPicture(Conversion& conversion) {
  SpriteAtlas picture;
  // The node is only a handle into the parsed document, a temporary that lives until this
  // statement ends, so parsing and drawing stay together.
  picture.sprites = {DrawSvg(ReadSvg(conversion).child("svg"))};
  conversion.Emit(asset_kind::kPicture, WritePictureFile(picture));
}

void ConvertAtlas(Conversion& conversion) {
  const pugi::xml_document document = ReadSvg(conversion);
  SpriteAtlas atlas;
  for (const pugi::xml_node element : document.child("svg").children("svg")) {
    atlas.sprites.push_back(DrawMember(element, atlas));
  }
  if (atlas.sprites.empty()) throw FormatError("an atlas needs at least one <svg> inside its root");
  ShareOneTexture(atlas.sprites);

  conversion.Emit(asset_kind::kAtlas, WritePictureFile(atlas));
  for (const auto& sprite : atlas.sprites) {
    // Emitted without bytes, as the pixels are in the atlas. Id "star" in the atlas "ui/icons"
    // gives the name "ui/icons/star".
    conversion.Emit(conversion.Name() + "/" + sprite->name, asset_kind::kAtlasSprite, {});
  }
}

void ConvertMaterial(Conversion& conversion) {
  std::vector<Reference> references;
  ReadMaterialFile(conversion.ReadText(), [&](const std::string& name, const std::type_info& type) {
    references.push_back(type == typeid(Shader) ? Reference{name, asset_kind::kShader, "shader"}
                                                : Reference{name, asset_kind::kPicture, "textures"});
    // Nothing is loaded while packing; only the name and the type are of use.
    return nullptr;
  });
  conversion.Emit(asset_kind::kMaterial, conversion.Read()).references = std::move(references);
}

}  // namespace packer

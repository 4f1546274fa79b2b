/*
 * Connects drawing to the type registry and the asset system. RegisterRenderTypes registers the
 * scene types, then the enums, the drawing types and last the decoders. Each decoder turns an
 * AssetFile into one type of object, and some ask Assets for another asset on the way: a texture
 * comes from its sprite, an atlas sprite from its atlas, and a material from its shader and
 * textures.
 */
#include "engine/render/render_types.h"

#include "engine/assets/assets.h"
#include "engine/pictures/picture_file.h"
#include "engine/render/input.h"
#include "engine/render/material_file.h"
#include "engine/render/screen.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/shapes.h"

namespace engine {
namespace {

// Goes through the sprite of the same name instead of reading the bytes, so it relies on the
// Sprite decoder for pictures.
std::shared_ptr<Texture> DecodeTexture(const AssetFile& file) { return Assets::Get<Sprite>(file.name)->texture; }

std::shared_ptr<Sprite> DecodePicture(const AssetFile& file) {
  // A single picture is read the way an atlas is, and its first sprite is taken. This counts on
  // the reader giving at least one.
  const std::shared_ptr<Sprite> sprite = ReadPictureFile(file.bytes, file.title)->sprites.front();
  sprite->name = file.title;
  return sprite;
}

std::shared_ptr<Sprite> DecodeAtlasSprite(const AssetFile& file) {
  // The atlas name is everything before the last slash: "ui/icons/star" looks in "ui/icons". The
  // sprite is then found by the file's title.
  const std::shared_ptr<Sprite> sprite =
      Assets::Get<SpriteAtlas>(file.name.substr(0, file.name.rfind('/')))->Find(file.title);
  if (!sprite) throw FormatError("its atlas has no such sprite");
  return sprite;
}

std::shared_ptr<Material> DecodeMaterial(const AssetFile& file) {
  const auto material = ReadMaterialFile(AsText(file.bytes), [](const std::string& name, const std::type_info& type) {
    const std::shared_ptr<Object> asset = Assets::Find(name, type);
    // A missing asset is logged and passed on as null, so it does not throw here.
    if (!asset) Log::Error("A material names \"{}\", which is missing", name);
    return asset;
  });
  // Set after reading, so the file's title replaces any "name" field in the JSON.
  material->name = file.title;
  return material;
}

void AddDecoders() {
  // One kind of file can have a decoder for each type asked of it, as pictures do for Sprite and
  // Texture.
  Assets::AddDecoder<Sprite>(asset_kind::kPicture, DecodePicture);
  Assets::AddDecoder<Texture>(asset_kind::kPicture, DecodeTexture);
  Assets::AddDecoder<Sprite>(asset_kind::kAtlasSprite, DecodeAtlasSprite);
  Assets::AddDecoder<Material>(asset_kind::kMaterial, DecodeMaterial);
  Assets::AddDecoder<SpriteAtlas>(asset_kind::kAtlas,
                                  [](const AssetFile& file) { return ReadPictureFile(file.bytes, file.title); });
  Assets::AddDecoder<Shader>(asset_kind::kShader, [](const AssetFile& file) {
    return std::make_shared<Shader>(file.title, std::string(AsText(file.bytes)));
  });
}

// The strings are the registered names and stand apart from the enumerators, so renaming an
// enumerator does not change them.
void RegisterEnums() {
  using enum Orientation;
  RegisterEnum<Orientation>("Orientation", {{"Portrait", Portrait},
                                            {"PortraitUpsideDown", PortraitUpsideDown},
                                            {"LandscapeLeft", LandscapeLeft},
                                            {"LandscapeRight", LandscapeRight},
                                            {"Automatic", Automatic},
                                            {"AutomaticLandscape", AutomaticLandscape}});
  using enum Blend;
  RegisterEnum<Blend>("Blend", {{"opaque", Opaque}, {"alpha", Alpha}, {"add", Add}, {"multiply", Multiply}});
  using enum Camera::Clearing;
  RegisterEnum<Camera::Clearing>("Clearing", {{"color", Color}, {"depth", Depth}, {"nothing", Nothing}});
  using enum WorldSprite::Masking;
  RegisterEnum<WorldSprite::Masking>("Masking", {{"none", None}, {"inside", Inside}, {"outside", Outside}});
}

}  // namespace

void RegisterRenderTypes() {
  // Texture stands for the whole set: once it is registered, further calls do nothing.
  if (Types::Find(typeid(Texture))) return;
  RegisterSceneTypes();
  RegisterEnums();
  Register<Screen>("Screen");
  Register<Input>("Input");
  Register<Texture>("Texture");
  Register<TargetTexture>("TargetTexture");
  Register<Sprite>("Sprite");
  Register<SpriteAtlas>("SpriteAtlas");
  Register<Shader>("Shader");
  Register<Material>("Material");
  Register<Mesh>("Mesh");
  Register<Camera>("Camera");
  Register<Light>("Light");
  Register<SortGroup>("SortGroup");
  Register<WorldMask>("WorldMask");
  Register<Drawable>("Drawable");
  Register<Model>("Model");
  Register<WorldSprite>("WorldSprite");
  Register<WorldLine>("WorldLine");
  AddDecoders();
}

}  // namespace engine

// A picture or an atlas as the packer stores it: one PNG file and the sprites that are cut from it.
#pragma once

#include "engine/pictures/sprite.h"

namespace engine {

/// The kinds of asset that the packer makes of pictures, shaders and materials.
namespace asset_kind {
inline constexpr const char* kPicture = "picture";     ///< A picture file of one sprite; a Sprite or a Texture.
inline constexpr const char* kAtlas = "atlas";         ///< A picture file; a SpriteAtlas.
inline constexpr const char* kAtlasSprite = "sprite";  ///< Empty: its name is its atlas's, a slash and its own.
inline constexpr const char* kShader = "shader";
inline constexpr const char* kMaterial = "material";
}  // namespace asset_kind

/// There has to be at least one sprite, and all of them share a texture.
Bytes WritePictureFile(const SpriteAtlas& atlas);
/// Throws FormatError.
std::shared_ptr<SpriteAtlas> ReadPictureFile(ByteView bytes, const std::string& name);
/// For a host that will never draw. Sprites read from now on have their sizes, but one blank pixel in place of
/// the pictures, which are most of a match's memory.
void SkipPicturePixels();

}  // namespace engine

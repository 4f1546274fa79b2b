// Gathers sprites into one texture.
#pragma once

#include "engine/pictures/sprite.h"

namespace packer {

/// Each sprite has a texture to itself beforehand. Throws Error when they do not fit into 4096 x 4096 pixels.
void ShareOneTexture(std::vector<std::shared_ptr<engine::Sprite>> sprites);

}  // namespace packer

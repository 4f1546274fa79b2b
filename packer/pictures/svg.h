// Draws an SVG element into a sprite, as its data- attributes ask.
#pragma once

#include <pugixml.hpp>

#include "engine/pictures/sprite.h"

namespace packer {

/// `element` is the document's root, or an <svg> directly in it; that one is drawn with the root's <defs> and <style>
/// and inherits its data- attributes. The sprite has a texture to itself. Throws FormatError.
std::shared_ptr<engine::Sprite> DrawSvg(pugi::xml_node element);

}  // namespace packer

// What templates, scripts and the asset system know of drawing.
#pragma once

namespace engine {

/// Registers this folder's types, and the decoders of pictures, atlases, shaders and materials.
void RegisterRenderTypes();

}  // namespace engine

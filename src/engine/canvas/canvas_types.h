// The canvas's entry in the type registry.
#pragma once

namespace engine {

/// Adds the font decoders too.
void RegisterCanvasTypes();

}  // namespace engine

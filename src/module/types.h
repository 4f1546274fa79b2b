// The one list of every folder's types.
#pragma once

namespace module {

/// Fills the type registry and adds the asset decoders. Calling it again does nothing.
void RegisterTypes();

}  // namespace module

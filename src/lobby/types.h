// The classes of this folder that templates and scripts reach by name.
#pragma once

namespace lobby {

/// After the framework's and the games'.
void RegisterLobbyTypes();

}  // namespace lobby

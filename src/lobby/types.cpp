#include "lobby/types.h"

#include "lobby/billiards/lobby_scene.h"

namespace lobby {

void RegisterLobbyTypes() { RegisterDerived<BLD_LobbyScene, BaseScene>("BLD_LobbyScene"); }

}  // namespace lobby

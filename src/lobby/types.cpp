/*
 * Enters the lobby's scenes, panels and offline servers into the type system in a single call,
 * each under a string equal to its class name. RegisterDerived also names the base class, and the
 * shop's types come from their own function.
 */
#include "lobby/types.h"

#include "lobby/billiards/lobby_scene.h"
#include "lobby/developer/id_token_login_scene.h"
#include "lobby/sample/game_scene.h"
#include "lobby/sample/lobby_panels.h"
#include "lobby/sample/lobby_scene.h"
#include "lobby/sample/login_panels.h"
#include "lobby/sample/login_scene.h"
#include "lobby/sample/offline_servers.h"
#include "lobby/shop/shop_scene.h"

namespace lobby {

void RegisterLobbyTypes() {
  RegisterDerived<BLD_LobbyScene, BaseScene>("BLD_LobbyScene");
  Register<IDTokenLoginScene>("IDTokenLoginScene");

  RegisterDerived<LoginScene, BaseScene>("LoginScene");
  RegisterDerived<LobbyScene, BaseScene>("LobbyScene");
  RegisterDerived<SampleGameScene, BaseScene>("SampleGameScene");
  // Comes before LoginLogic and LobbyLogic, which name it as their base.
  RegisterDerived<OfflineServer, Component>("OfflineServer");
  RegisterDerived<LoginLogic, OfflineServer>("LoginLogic");
  RegisterDerived<LobbyLogic, OfflineServer>("LobbyLogic");
  Register<LoginPanel>("LoginPanel");
  Register<AccountPanel>("AccountPanel");
  Register<UIGameInfo>("UIGameInfo");
  Register<UIRoomInfo>("UIRoomInfo");
  Register<LobbyPanel>("LobbyPanel");
  Register<RoomPanel>("RoomPanel");
  Register<GamePanel>("GamePanel");

  RegisterShopTypes();
}

}  // namespace lobby

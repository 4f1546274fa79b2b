#include "lobby/sample/lobby_scene.h"

#include "framework/config/game_profiles.h"
#include "framework/panels/loading_panel.h"
#include "framework/resources/asset_util.h"
#include "lobby/sample/lobby_logic.h"
#include "lobby/sample/offline_servers.h"
#include "lobby/screens.h"

namespace lobby {

void LB_PlayerNode::SyncData(const std::string& sceneName) {
  FactoryPlayerNode::SyncData(sceneName);
  if (const auto login = GdUtil::GetPlay<LG_PlayerNode>(sceneName)) static_cast<LoginExtras&>(*this) = *login;
}

void LobbyScene::InitBefore() {
  GdUtil::Init<LB_PlayerNode, LB_TableItem, LB_GlobalParams>();
  ChooseLoginServer();
}

std::optional<SceneInitInfo> LobbyScene::GetSceneInitInfo() {
  return SceneInitInfo{.m_bLoadAsset = true,
                       .m_lisAAResourceLabels = {"sample"},
                       .m_wearseHouse = SceneObject::Create("wearseHouse"),
                       .m_bInitUIAsset = true,
                       .m_iUIAssetType = AssetUtil::kSceneAssets,
                       .m_lisGameLogicCommand = {GetObject().Add<LobbyLogicCommand>()},
                       .m_lisGameLogicMediator = {&LobbyLogicMediator::GetInstance()},
                       .dispatcherInfo = LoginTransport<LobbyLogic>()};
}

void LobbyScene::CallbackLoadingBefore() {
  if (!LoadingPanel::GetInstance()) PlaceBuiltIn("Prefabs/LoadingPanel", 90);
  LoadingPanel::GetInstance()->SetProcess(0);
}

void LobbyScene::CallBackLoadingProcess(int, float progress) { LoadingPanel::GetInstance()->SetProcess(progress); }

void LobbyScene::CallBackLoadingFinal() {
  if (const Ref<LoadingPanel> loading = LoadingPanel::GetInstance()) loading->ShowUI(false);
}

void LobbyScene::InitAsset() {
  if (!m_sceneInitInfo->m_bInitUIAsset) return;
  for (const auto& [key, order] : {std::pair{"LobbyPanel", 0}, {"RoomPanel", 10}}) {
    const Ref<SceneObject> panel = AssetsHelper::Get<SceneObject>(key, m_sceneInitInfo->m_iUIAssetType);
    panel->SetParent(UiLayer(order));
    panel->SetActive(true);
  }
  FinishAssets();
}

void LobbyScene::InitMediator() {
  BaseScene::InitMediator();
  LobbyLogicMediator& mediator = LobbyLogicMediator::GetInstance();
  for (const Ref<BasePanel>& panel : m_lisComponents) {
    if (const auto games = panel.As<LobbyPanel>()) {
      mediator.lobbyPanel = games;
    } else if (const auto rooms = panel.As<RoomPanel>()) {
      mediator.roomPanel = rooms;
    } else {
      Log::Error(panel->GetObject().Name());
    }
  }
}

void LobbyScene::InitFinal() {
  PrepareClick(1);
  GameProfiles::LoadResourceConfig();
  CallBackLoadingFinal();
}

}  // namespace lobby

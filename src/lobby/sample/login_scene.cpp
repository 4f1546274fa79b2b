#include "lobby/sample/login_scene.h"

#include "engine/io/deployment.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/app_info.h"
#include "framework/config/globe_text.h"
#include "framework/config/server_profiles.h"
#include "lobby/sample/login_logic.h"
#include "lobby/sample/login_models.h"
#include "lobby/sample/offline_servers.h"
#include "lobby/settings.h"
#include "net/util/tools.h"

namespace lobby {

void LoginScene::InitInfo() {
  AppInfo::SetDesignInfo();
  AgentProfiles::LoadResourceConfig();
  ServerProfiles::LoadResourceConfig();
  ServerInfo& servers = ServerProfiles::GetServerInfo();
  servers.m_strHttpURL = Deployment::Get(kLoginUrlSetting, servers.m_strHttpURL);
  servers.m_strHttpURLBak = Deployment::Get(kLoginBackupUrlSetting, servers.m_strHttpURLBak);
  Tools::SetSDResFolder(AgentProfiles::IsTest() ? "lumarcove_vostrel_test" : "lumarcove_vostrel");
}

void LoginScene::InitBefore() {
  GdUtil::Init<LG_PlayerNode, LG_TableItem, LG_GlobalParams>();
  ChooseLoginServer();
  GlobeText::ReadBaseText(fmt::format("Configs/Common/base_text_{0}", GdUtil::GlobalParams().m_iLanguageType));
}

std::optional<SceneInitInfo> LoginScene::GetSceneInitInfo() {
  return SceneInitInfo{.m_bInitUIAsset = true,
                       .m_sUIAssetRootName = "UI_Root",
                       .m_lisGameLogicCommand = {GetObject().Add<LoginLogicCommand>()},
                       .m_lisGameLogicMediator = {&LoginLogicMediator::GetInstance()},
                       .dispatcherInfo = LoginTransport<LoginLogic>()};
}

void LoginScene::InitAsset() {
  PlaceBuiltIn("Prefabs/LoginPanel", 0);
  PlaceBuiltIn("Prefabs/AccountPanel", 10);
  FinishAssets();
}

void LoginScene::InitMediator() {
  BaseScene::InitMediator();
  LoginLogicMediator::GetInstance().loginPanel = FindPanel<LoginPanel>();
  LoginLogicMediator::GetInstance().accountPanel = FindPanel<AccountPanel>();
}

void LoginScene::InitFinal() { PrepareClick(0); }

}  // namespace lobby

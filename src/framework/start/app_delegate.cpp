/*
 * Turns a start record into a running game controller. The record is either in GlobeData when the
 * component is created or arrives from the host, and both cases pass through CallBackOrbelMessage.
 * That method fills the gaps from the profiles, prepares the device and stores the record.
 * EnterGame then looks the game up and Attach adds its controller. The profiles must be loaded
 * before any of this, as the gaps are filled from them.
 */
#include "framework/start/app_delegate.h"

#include "engine/assets/assets.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/server_profiles.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/host/platform_api.h"
#include "framework/start/game_tables.h"
#include "framework/start/start_services.h"

namespace framework {
namespace {

// Values are replaced in groups. The token follows the user ID, so a debug ID is not paired with a
// token from the record. The server address decides for all four server fields: a record with
// iServerIP 0 and a port set loses that port too.
void FillFromProfiles(OrbelUserLoginDataDef& record) {
  const DebugInfo& debug = ServerProfiles::GetDebugInfo();
  if (record.iUserID < 1) {
    record.iUserID = debug.m_iDebugUserID;
    record.szUserToken = debug.m_strDebugUserToken;
  }
  if (record.iServerIP == 0) {
    record.iServerIP = debug.m_iDebugServerIP;
    record.iServerPort = debug.m_iDebugServerPort;
    record.iServerIP2 = debug.m_iDebugServerIP2;
    record.iServerPort2 = debug.m_iDebugServerPort2;
  }
  if (record.iGameID < 1) record.iGameID = AgentProfiles::GetLobbyGameID();
}

// Here the record wins over the profile, the reverse of FillFromProfiles. An ID of 0 or an empty
// section leaves the profile's value.
void OverrideAgent(const OrbelUserLoginDataDef& record) {
  AgentInfo& agent = AgentProfiles::GetAgentInfo();
  if (record.iAgentID > 0) agent.m_iAgentID = record.iAgentID;
  if (!record.szUseSection.empty()) agent.m_strUseSection = record.szUseSection;
}

// The built-in table comes first, then the plugged-in slot lookup, which can name a scene but no
// controller class. A missing table throws, while a game that neither source knows gives none.
std::optional<BuiltInGame> FindGame(int gameId) {
  const auto table = Assets::BuiltIn<TextAsset>("GameConfig");
  if (!table) throw AssetError("There is no built-in \"GameConfig\"");
  if (auto game = ReadGameConfig(table->text, gameId)) return game;

  const auto& findSlotGameScene = StartServices::Get().findSlotGameScene;
  const auto scene = findSlotGameScene ? findSlotGameScene(gameId) : std::nullopt;
  return scene ? std::optional(BuiltInGame{.sceneName = *scene}) : std::nullopt;
}

}  // namespace

void AppDelegate::OnCreate() {
  // Comes first so that the start time is set and logged exceptions reach OnException while the
  // profiles load.
  StartComponent::OnCreate();
  AgentProfiles::LoadResourceConfig();
  ServerProfiles::LoadResourceConfig();
  // The empty text makes Receive return none, so the stored record is taken and follows the same
  // path as one from the host.
  if (HasStartRecord()) return CallBackOrbelMessage({});
  AwaitHost([this] { GiveUpOnHost(); });
}

void AppDelegate::GiveUpOnHost() {
  if (IsOverdue()) return AppBackCocosManager::QuitGame_ToLogin();
  AppBackCocosManager::QuitGame_ErrMsgOnly("Unknown Error\n[Err A1]");
}

void AppDelegate::OnException(const std::string& detail) {
  // The game ID is still 0 until a record has been accepted, so a detail that begins with "[0]"
  // points to the steps before that.
  AppBackCocosManager::QuitGame_ErrMsgOnly("Something wrong happened\nCheck the error detail!\n[Err A4]",
                                           fmt::format("[{}]{}", m_iEnterGameID, detail));
}

void AppDelegate::CallBackOrbelMessage(const std::string& text) {
  PlatformAPI::SetCallBack("", "");
  OrbelUserLoginDataDef record = Receive(text).value_or(GlobeData::GetInstance().GetOrbelUserLoginData());
  FillFromProfiles(record);
  OverrideAgent(record);
  // May fill in the record's writable path, so it has to run before Store.
  PrepareDevice(record);
  if (IsOverdue()) return AppBackCocosManager::QuitGame_ToLogin();

  m_iEnterGameID = record.iGameID;
  Store(record);
  ApplyTestProfile(
      {{"iUserID", "szNickName", "iVipType", "iShowID", "fNowExp", "szHeadUrl", "liMoney", "iGemValue",
        "iTotalInfullNum", "iActiCoin", "iGameID", "iLaguageType", "iClientResVersion", "iShowAlmsMoney",
        "iRemainReliefTimes", "llVipInfullNum"},
       {"bIsEnterBlock", "iEnterBolckCenterServerID", "iEnterBolckServerID", "iServerIP", "iServerPort", "iServerIP2",
        "iServerPort2", "iProxyServerIP", "iProxyServerPort", "szRoomMinLimitedMoney", "szRoomMaxLimitedMoney"},
       {"szCocosWritablePath"}});
  EnterGame(GlobeData::GetInstance().GetEnterServerInfo().iGameID);
}

void AppDelegate::EnterGame(int gameId) {
  const std::optional<BuiltInGame> game = FindGame(gameId);
  Log::Error(game ? game->sceneName : "");
  if (!game) {
    Log::Error("nothing to do when enter game of {}", gameId);
    return AppBackCocosManager::QuitGame_ErrMsgOnly("No game scene to load\n[Err A3]");
  }
  if (!game->className.empty()) Attach(game->className);
}

void AppDelegate::Attach(const std::string& className) {
  // The type is looked up before anything is changed, so an unknown class throws while the cover
  // still stands.
  const TypeInfo* controller = Types::Find(className);
  if (!controller) throw TypeError("There is no scene controller \"{}\"", className);

  // A controller without an entry in the map gets an empty list, which replaces whatever labels
  // were set before.
  GlobeData::GetInstance().m_resourceConfig.lisCatalogLabels = m_labels[className];
  if (m_cover) m_cover->Destroy();
  const auto stage = m_stages.find(className);
  if (stage == m_stages.end()) {
    GetObject().Add(*controller);
  } else {
    // The stage has to exist before the search below, which expects an object in it named like the
    // class.
    Assets::Get<Template>(stage->second)->InstantiateAsScene();
    Scenes::Find(className)->Add(*controller);
  }
}

void AppDelegate::Describe(Type<AppDelegate>& type) {
  type.Base<StartComponent>()
      .Field("m_textTip", &AppDelegate::m_textTip)
      .Field("labels", &AppDelegate::m_labels)
      .Field("stages", &AppDelegate::m_stages)
      .Field("cover", &AppDelegate::m_cover);
}

}  // namespace framework

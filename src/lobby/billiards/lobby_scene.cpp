#include "lobby/billiards/lobby_scene.h"

#include "framework/common/singleton.h"
#include "framework/config/app_info.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/state/globe_data.h"
#include "games/shared/loading_layer.h"
#include "games/shared/panels/msg_box.h"
#include "games/shared/player_node.h"
#include "games/shared/sound_manage.h"
#include "lobby/billiards/lobby_text.h"
#include "lobby/billiards/logic_mediator.h"
#include "lobby/login_server.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

/// Its own, and not the start's: a run that began with a match comes here too.
constexpr std::array kLabels{"common", "lobby"};

template <class T>
Ref<T> Place(int order, const char* key) {
  const Ref<SceneObject> screen = AssetsHelper::Get<SceneObject>(key);
  screen->SetParent(UiLayer(order));
  screen->SetActive(true);
  return screen->Add<T>();
}

void PlayMusic() { SoundFactory::GetInstance()->PlayBackGroundMusic("sound_8ball_BGM", true, 1); }

}  // namespace

void BLD_LobbyScene::InitInfo() {
  InitScreenOrientation(true, false, 0);
  AppInfo::SetDesignInfo();
}

void BLD_LobbyScene::InitBefore() {
  OrbelUserLoginDataDef& start = GlobeData::GetInstance().GetOrbelUserLoginData();
  GdUtil::Init<BLD_PlayerNode, FactoryTableItem, BLD_GlobalParam>();
  GdUtil::GlobalParams().m_iLanguageType = start.iLaguageType;
  UseProfileLoginServer();
  GlobeText::ReadBaseText(GlobeText::BaseTextAddress(start.iLaguageType));
  BLD_SoundManage::Init();
  SoundFactory::GetInstance()->SetAssetType(AssetUtil::kSceneAssets);

  // A server in the start record means "take me there", which neither of these wants.
  const bool isFromMatch = GdUtil::GetPlayer<BLD_PlayerNode>()->GetBackLobbyData() != nullptr;
  if (isFromMatch || start.iGameID == kLobbyGameId) start.iServerIP = 0;

  // Otherwise the start scene has just downloaded the labels, and the screen would only flash.
  const auto loading = BLD_LoadingLayer::Create(UiLayer(90));
  if (isFromMatch) loading->Show(BLD_LoadingLayer::ShowType::ST_LOBBY);
}

std::optional<SceneInitInfo> BLD_LobbyScene::GetSceneInitInfo() {
  return SceneInitInfo{.m_bLoadAsset = true,
                       .m_lisAAResourceLabels = {kLabels.begin(), kLabels.end()},
                       .m_wearseHouse = SceneObject::Create("wearseHouse"),
                       .m_lisGameLogicCommand = {std::make_shared<BLD_HttpLogic>()},
                       .m_lisGameLogicMediator = {BLD_LogicMediator::GetInstance()},
                       .dispatcherInfo = LoginServerTransport()};
}

void BLD_LobbyScene::CallBackLoadingProcess(int, float progress) {
  const float done = std::min(1.f, (static_cast<float>(m_iCurAssetLoadNum) + progress) / kLabels.size());
  BLD_LoadingLayer::Instance()->SetTargetProcess(done);
  BLD_LoadingLayer::Instance()->SetProcess(done);
}

void BLD_LobbyScene::CallbackLoadingError(const std::string& error, int) {
  AppBackCocosManager::QuitGame_ErrMsgOnly("The lobby could not be loaded.", error);
}

void BLD_LobbyScene::InitAsset() {
  BLD_LobbyText::ReadText(false);
  UISpriteAtlas::AddSpriteAtlas(AssetsHelper::Get<SpriteAtlas>("bld_lobby_signs"));
  BLD_MsgBox::Install(UiLayer(100));
}

void BLD_LobbyScene::InitMediator() {
  BaseScene::InitMediator();
  BLD_LogicMediator& mediator = *BLD_LogicMediator::GetInstance();
  mediator.BDirectEnterRoom = false;
  mediator.m_lobbyMainUI = Place<BLD_LobbyLayer>(0, "bld_lobby_Layer");
  mediator.m_roomListLayer = Place<BLD_RoomListLayer>(10, "bld_room_list_Layer");
  mediator.m_playerInfoLayer = Place<BLD_LobbyPlayerInfo>(50, "bld_lobby_player_info");
  mediator.m_setLayer = Place<BLD_SetLayer>(50, "8ball_set_Layer");
  mediator.m_ruleLayer = Place<BLD_RuleLayer>(50, "snk_Rule_Layer");
}

void BLD_LobbyScene::InitFinal() {
  BLD_LoadingLayer::Instance()->Close();
  PlayMusic();
  BLD_LogicMediator::GetInstance()->ShowLobby();
}

void BLD_LobbyScene::CallBackEnterBackGround() { SoundFactory::GetInstance()->StopBackGroundMusic(); }

void BLD_LobbyScene::CallBackEnterForeGround() {
  if (m_defaultMsgDispatch) PlayMusic();
}

void BLD_LobbyScene::Destory() {
  BLD_LogicMediator::DestoryInstance();
  if (const Ref<SoundFactory> sounds = Registered<SoundFactory>()) sounds->StopBackGroundMusic();
}

}  // namespace lobby

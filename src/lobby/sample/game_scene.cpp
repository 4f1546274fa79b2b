/*
 * Runs a bare game scene around the server that GlobeData holds as entered. InitBefore copies that
 * server into the global parameters, and GetSceneInitInfo builds the session's connection from
 * them. Once linked, the mediator fills the panel; the exit button travels back to it as an inside
 * message and ends in QuitGame.
 */
#include "lobby/sample/game_scene.h"

#include "framework/config/game_define.h"
#include "framework/resources/sound_factory.h"
#include "framework/state/globe_data.h"
#include "lobby/login_server.h"
#include "lobby/sample/offline_servers.h"
#include "lobby/screens.h"
#include "net/util/tools.h"

namespace lobby {
namespace {

constexpr float kExitBelowText = 100;

const HttpServerInfo& ServerEntered() { return GlobeData::GetInstance().GetEnterServerInfo(); }

}  // namespace

void GameHttpLogicCommand::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  if (msgType == kSocketNotLink || msgType == kSocketError) Log::Info(content.As<SocketDetailInfo>().errorContent);
}

// The button is placed from the text's position, not its own, so a repeated call does not move it
// further: a text at height 40 puts it at -60.
void GamePanel::InitGameInfo() {
  textGame->SetText(fmt::format("SERVER_ID:{}", ServerEntered().iServerID));
  btnExit->GetObject().SetLocalPosition(textGame->GetObject().LocalPosition() - Vec3(0, kExitBelowText, 0));
}

// Which button was clicked is ignored, so every button registered on this panel means exit.
void GamePanel::OnClick(Ref<SceneObject>) {
  PlayClick();
  InsideMsgUtil::SendInsideMsg(GameDefine::Exit);
}

void GamePanel::Describe(Type<GamePanel>& type) {
  type.Base<BasePanel>().Field("textGame", &GamePanel::textGame).Field("btnExit", &GamePanel::btnExit);
}

void GameLogicMediator::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  if (msgType == kSocketLinkSuccess) {
    gamePanel->InitGameInfo();
  } else if (msgType == GameDefine::Exit) {
    // QuitGame is handed over as the handler for the question and is not called here.
    AskToLogOut(MenuHandler(this, &GameLogicMediator::QuitGame));
  } else if (!WarnOfNetworkTrouble(msgType, content)) {
    BaseGameLogicMediator::HandleInsideMsg(msgType, content);
  }
}

void GameLogicMediator::QuitGame() {
  SoundFactory::GetInstance()->StopBackGroundMusic();
  LoadBuiltInScene(GameDefine::SampleLobby);
}

void SampleGameScene::InitBefore() {
  // Sets up the node types of this game and must precede the use of GlobalParams below.
  GdUtil::Init<GM_PlayerNode, GM_TableItem, GM_GlobalParams>();
  ChooseLoginServer();
  const HttpServerInfo& server = ServerEntered();
  GdUtil::GlobalParams().SetGameInfo(Tools::GetStrIP(server.iServerIP), server.iServerPort,
                                     Tools::GetStrIP(server.iServerIP2), server.iServerPort2);
  GlobeData::GetInstance().GetOrbelUserLoginData().iGameID = server.iGameID;  // The authentication goes by it.
}

std::optional<SceneInitInfo> SampleGameScene::GetSceneInitInfo() {
  SceneInitInfo info{.m_lisGameLogicMediator = {&GameLogicMediator::GetInstance()}};
  if (IsOffline()) {
    // No stub plays the game server, so there is no session to keep.
    info.dispatcherInfo = LoginTransport<LobbyLogic>();
    return info;
  }
  const FactoryGlobalParams& params = GdUtil::GlobalParams();
  info.m_lisGameLogicCommand = {GetObject().Add<GameLogicCommand>()};
  info.dispatcherInfo = {
      .m_dispatcherKey = params.m_strMainKey, .m_strIp = params.m_strIP, .m_iPort = params.m_iMainPort};
  return info;
}

void SampleGameScene::InitAsset() {
  PlaceBuiltIn("Prefabs/GamePanel", 0);
  FinishAssets();
  // The panel must have been placed by now. HandleInsideMsg uses this reference without a check as
  // soon as the link succeeds.
  GameLogicMediator::GetInstance().gamePanel = FindPanel<GamePanel>();
}

void SampleGameScene::InitOtherMsgForwardCenter() {
  // Offline, GetSceneInitInfo has already made a login transport the main one, so no second is
  // started.
  if (IsOffline()) return;
  const auto pump = GetObject().Add<SimpleMsgDispatch>();
  pump->Init(LoginServerTransport());
  pump->AddCommand(std::make_shared<GameHttpLogicCommand>());
  pump->StartAction(false);
}

}  // namespace lobby

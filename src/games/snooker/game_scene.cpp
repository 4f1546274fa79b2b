/*
 * Sets up the common match scene for snooker: the constructor names the templates and component
 * types, and the overrides supply the models, the sender, the controller and the rule panel. Types
 * are named by text, so a name such as "SNK_GameMainUI" has to match the one given at
 * registration.
 */
#include "games/snooker/game_scene.h"

#include "framework/scene/login_transport.h"
#include "games/shared/panels/rule_layer.h"
#include "games/snooker/logic_mediator.h"
#include "games/snooker/send_msg.h"

namespace games::snooker {

SNK_GameScene::SNK_GameScene()
    : MatchScene({.loadingScreen = shared::BLD_LoadingLayer::ShowType::ST_SNOOKER,
                  .atlases = {"common_ui", "A_Game_FaceAniIcon_ui_res", "A_Game_GetAward_ui_res",
                              "8ball_PlayerDetail_ui_res", "8ball_Main_ui_res", "8ball_Chat_ui_res"},
                  .ballDrag = {"8ball_BallMove"},
                  .hud = {"snk_GameMain_UI", "SNK_GameMainUI"},
                  .chatBubbles = {"snk_ChatTextTip", "SNK_ChatAniLayer"},
                  .props = {nullptr, "PropLayer"},
                  .playerCard = {"snk_GameUserInfo_Layer", "SNK_PlayerDetailLayer"},
                  .matching = {"8ball_Match_Layer", "SNK_MatchLayer"},
                  .chat = {"snk_Chat_UI", "SNK_ChatLayer"},
                  .spin = {"8ball_SetBallSide_Layer", "SpinPanel"},
                  .result = {nullptr, "SNK_GameResultManage"},
                  .animations = {nullptr, "SNK_GameAniLayer"}}) {}

std::shared_ptr<match::MatchSender> SNK_GameScene::CreateModels() {
  // InitOtherMsgForwardCenter reads the server address from these global parameters, so the models
  // have to be in place before it runs.
  GdUtil::Init<SNK_PlayerNode, SNK_TableItem, SNK_GlobalParams>();
  return std::make_shared<SNK_SendMsg>();
}

std::shared_ptr<match::MatchFlow> SNK_GameScene::CreateController() {
  return std::make_shared<SNK_LogicMediator>(*this);
}

void SNK_GameScene::PlaceRuleLayer() {
  // The panel is handed to the mediator, which therefore has to exist by now; CreateController
  // makes it.
  SNK_LogicMediator::GetInstance()->m_ruleLayer =
      Place<shared::BLD_RuleLayer>(Canvas::kPanels, "snk_Rule_Layer", "Rule_Layer");
}

void SNK_GameScene::InitOtherMsgForwardCenter() {
  MatchScene::InitOtherMsgForwardCenter();
  // The base's message handling is set up in either case; without an address only the login
  // server's pump is left out.
  if (GdUtil::GlobalParams().m_strUrl.empty()) return;
  const auto pump = GetObject().Add<SimpleMsgDispatch>();
  pump->Init(LoginServerTransport());
  pump->AddCommand(std::make_shared<SNK_HttpLogicCommand>());
  // Started last, when the pump has both its transport and the command that handles its messages.
  pump->StartAction(false);
}

}  // namespace games::snooker

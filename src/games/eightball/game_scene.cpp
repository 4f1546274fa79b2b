/*
 * Builds the eight-ball scene by filling in the steps of match::MatchScene: which assets it uses,
 * which sender and controller it makes, and which panels it adds. The controller is handed the
 * rule layer and the private room's pages, since it shows and hides them later. With the tutorial
 * on show, Begin stops short of the shared start, and CallBack_GuideEnd carries on from there.
 */
#include "games/eightball/game_scene.h"

#include "framework/resources/asset_util.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/state/globe_data.h"
#include "games/eightball/logic_mediator.h"
#include "games/eightball/private_room/history_page.h"
#include "games/eightball/private_room/pop_ups.h"
#include "games/eightball/rule_layer.h"
#include "games/eightball/send_msg.h"
#include "games/eightball/tutorial/guide_layer.h"
#include "physics/eight_ball_physics.h"

namespace games::eightball {

EB_GameScene::EB_GameScene()
    : MatchScene({.loadingScreen = shared::BLD_LoadingLayer::ShowType::ST_8BALL,
                  // A private room adds "8ball_Fd_Mode" when it places its pages.
                  .atlases = {"common_ui", "A_Game_FaceAniIcon_ui_res", "A_Game_GetAward_ui_res",
                              "8ball_PlayerDetail_ui_res", "8ball_Main_ui_res", "8ball_Combo_ui_res",
                              "8ball_spralt_game_comm_ui_res", "8ball_CommPop_ui_res", "8ball_Chat_ui_res"},
                  .ballDrag = {"8ball_BallMove"},
                  .hud = {"8ball_GameMain_UI", "EB_GameMainUI"},
                  .chatBubbles = {"8ball_ChatTextTip", "EB_ChatAniLayer"},
                  .props = {nullptr, "PropLayer"},
                  .playerCard = {"8ball_GameUserInfo_Layer", "EB_PlayerDetailLayer"},
                  .matching = {"8ball_Match_Layer", "MatchingScreen"},
                  .chat = {"8ball_Chat_UI", "EB_ChatLayer"},
                  .spin = {"8ball_SetBallSide_Layer", "SpinPanel"},
                  .result = {nullptr, "EB_GameResultManage"},
                  .animations = {nullptr, "EB_GameAniLayer"}}) {}

void EB_LayerManage::InitCollisionMatrix() {
  if (const auto table = physics::EightBallPhysics::Instance()) physics::InitCollisionMatrix(table->Dynamics());
}

bool EB_GameScene::IsFdMode() { return GlobeData::GetInstance().IsFdGame(); }

// The cast holds because CreateController makes an EB_LogicMediator. It needs m_controller to be
// set, so nothing may call this before the controller exists.
EB_LogicMediator& EB_GameScene::Controller() const { return static_cast<EB_LogicMediator&>(*m_controller); }

std::shared_ptr<match::MatchSender> EB_GameScene::CreateModels() {
  GdUtil::Init<EB_PlayerNode, EB_TableItem, EB_GlobalParams>();
  return std::make_shared<EB_SendMsg>();
}

std::shared_ptr<match::MatchFlow> EB_GameScene::CreateController() { return std::make_shared<EB_LogicMediator>(*this); }

void EB_GameScene::PlaceRuleLayer() {
  constexpr const char* kKey = "8ball_Rule_Layer";
  // The rule layer is optional. Without its asset the controller's m_ruleLayer stays unset, which
  // ShowRuleLayer and HideRuleLayer test for.
  if (AssetUtil::GetAsset(kKey)) Controller().m_ruleLayer = Place<EB_RuleLayer>(Canvas::kPanels, kKey, "Rule_Layer");
}

// A private room takes precedence over the tutorial, so the guide layer is not placed there even
// if it is still due.
void EB_GameScene::PlaceOwnPanels() {
  if (IsFdMode()) {
    PlaceRoomPages();
  } else if (EB_GuideLayer::IsNeedShowGuide()) {
    Place<EB_GuideLayer>(Canvas::kTutorial, "8ball_Teach_Layer");
  }
}

void EB_GameScene::PlaceRoomPages() {
  // The constructor's atlas list leaves this one out, so it has to be added before the pages that
  // go with it are placed.
  UISpriteAtlas::AddSpriteAtlas(AssetsHelper::Get<SpriteAtlas>("8ball_Fd_Mode"));
  const auto placeHidden = [this]<class Page>(Ref<Page>& page, const char* key) {
    page = Place<Page>(Canvas::kRoomPages, key);
    page->Hide();
  };
  placeHidden(Controller().WinResultPage, "8ball_fd_history_result_win");
  placeHidden(Controller().LostResultPage, "8ball_fd_history_result_lose");
  placeHidden(Controller().FdTableInfoPopUp, "8ball_table_info_layer");
  placeHidden(Controller().FdSharePopUp, "8ball_fd_share_layer");
}

void EB_GameScene::Begin() {
  // While the tutorial is showing, the shared start is skipped. The loading screen and any open
  // dialog are closed here instead, so that they don't cover the guide.
  if (!EB_GuideLayer::IsShowingGuide()) return MatchScene::Begin();
  InitFinal();
  shared::BLD_LoadingLayer::Instance()->Close();
  CMsgBox::ShareMsgBox().CloseDialog();
  EB_GuideLayer::Instance()->Show();
}

void EB_GameScene::CallBackLoadingFinal() {
  // Sets which layers collide before the base class finishes loading. The tutorial's end also
  // comes through here, so both ways into a game get the same matrix.
  EB_LayerManage::InitCollisionMatrix();
  MatchScene::CallBackLoadingFinal();
}

void EB_GameScene::CallBack_GuideEnd() {
  EB_GuideLayer::Instance()->Hide(true);
  // Goes through the override above, then starts the message centre, so that loading is finished
  // before messages are forwarded.
  CallBackLoadingFinal();
  InitMsgForwardCenter();
}

}  // namespace games::eightball

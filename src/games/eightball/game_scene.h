// The eight-ball scene's controller.
#pragma once

#include "games/match/flow/match_scene.h"
#include "games/match/flow/single_server.h"
#include "physics/table/layers.h"

namespace games::eightball {

class EB_LogicMediator;

/// The dynamics layers of the table, and which of them meet.
struct EB_LayerManage {
  static constexpr int LI_TABLE_BOTTOM = physics::LI_TABLE_BOTTOM;
  static constexpr int LI_TABLE_BOARD = physics::LI_TABLE_BOARD;
  static constexpr int LI_TABLE_POCKET = physics::LI_TABLE_POCKET;
  static constexpr int LI_COMM_BALL = physics::LI_COMM_BALL;
  static constexpr int LI_WHITE_BALL = physics::LI_WHITE_BALL;
  static constexpr int LI_NO_VISIBLE = physics::LI_NO_VISIBLE;
  static constexpr int LI_CEILING = physics::LI_CEILING;
  static constexpr int LI_IN_POCKET_BALL = physics::LI_IN_POCKET_BALL;
  static constexpr int LI_POCKET_HAS_BALL_IN = physics::LI_POCKET_HAS_BALL_IN;
  static constexpr int LI_IN_POCKET_BALL_2 = physics::LI_IN_POCKET_BALL_2;
  static constexpr int LI_POCKET_HAS_BALL_IN_2 = physics::LI_POCKET_HAS_BALL_IN_2;

  /// On the table's world. Nothing without a table.
  static void InitCollisionMatrix();
};

class EB_GameScene : public match::MatchScene {
 public:
  EB_GameScene();

  /// The game is played in a private room.
  static bool IsFdMode();
  /// The tutorial is over: connects.
  void CallBack_GuideEnd();

 private:
  std::shared_ptr<match::MatchSender> CreateModels() override;
  std::shared_ptr<match::MatchFlow> CreateController() override;
  void PlaceRuleLayer() override;
  void PlaceOwnPanels() override;
  void PlaceRoomPages();
  void Begin() override;
  void CallBackLoadingFinal() override;

  EB_LogicMediator& Controller() const;
};

struct EB_SingleServer : match::SingleServer {
  EB_SingleServer() : SingleServer("EB_SingleServer", 30, 3) {}
};

}  // namespace games::eightball

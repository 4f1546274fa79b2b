// The eight-ball scene's controller.
#pragma once

#include "games/match/flow/match_scene.h"
#include "games/match/flow/single_server.h"

namespace games::eightball {

class EB_LogicMediator;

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

  EB_LogicMediator& Controller() const;
};

struct EB_SingleServer : match::SingleServer {
  EB_SingleServer() : SingleServer("EB_SingleServer", 30, 3) {}
};

}  // namespace games::eightball

// The snooker scene's controller.
#pragma once

#include "games/match/flow/match_scene.h"
#include "games/match/flow/single_server.h"

namespace games::snooker {

class SNK_GameScene : public match::MatchScene {
 public:
  SNK_GameScene();

 private:
  std::shared_ptr<match::MatchSender> CreateModels() override;
  std::shared_ptr<match::MatchFlow> CreateController() override;
  void PlaceRuleLayer() override;
  /// Also opens the way to the login server, which grants relief.
  void InitOtherMsgForwardCenter() override;
};

struct SNK_SingleServer : match::SingleServer {
  SNK_SingleServer() : SingleServer("SNK_SingleServer", 0, 0) {}
};

}  // namespace games::snooker

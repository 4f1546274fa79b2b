// "SampleGame": the least that a game needs. It holds a session with the server entered, and goes back to the lobby.
#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "framework/models/gd_util.h"
#include "framework/session/base_game_logic_command.h"
#include "framework/session/base_game_logic_mediator.h"
#include "lobby/sample/sample_scene.h"

namespace lobby {

// A game adds its own state and messages to these.
class GM_PlayerNode : public FactoryPlayerNode {};
class GM_TableItem : public FactoryTableItem {};
class GM_GlobalParams : public FactoryGlobalParams {};
class GameLogicCommand : public BaseGameLogicCommand {};

/// For the second transport, to the login server.
class GameHttpLogicCommand : public IGameLogicCommand {
 public:
  void HandleNetMsg(int, ByteView, const std::string&) override {}
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void UpdateFiftyMs() override {}
};

class GamePanel : public BasePanel {
 public:
  void InitGameInfo();
  void OnClick(Ref<SceneObject> button) override;
  static void Describe(Type<GamePanel>& type);

 private:
  void OnCreate() override { RegisterButtonClick(); }

  Ref<Text> textGame;
  Ref<Button> btnExit;
};

class GameLogicMediator : public BaseGameLogicMediator {
 public:
  static GameLogicMediator& GetInstance() { return Service<GameLogicMediator>(); }

  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void QuitGame() override;

  Ref<GamePanel> gamePanel;
};

class SampleGameScene : public SampleScene {
 protected:
  void InitBefore() override;
  std::optional<SceneInitInfo> GetSceneInitInfo() override;
  void InitAsset() override;
  void InitOtherMsgForwardCenter() override;
  void InitFinal() override { PrepareClick(0); }
};

}  // namespace lobby

// The controller of "SampleLobby", and its models.
#pragma once

#include "lobby/sample/login_models.h"
#include "lobby/sample/sample_scene.h"

namespace lobby {

class LB_PlayerNode : public FactoryPlayerNode, public LoginExtras {
 public:
  /// Takes the extras too, when it follows the login.
  void SyncData(const std::string& sceneName) override;
};

class LB_TableItem : public FactoryTableItem {};
class LB_GlobalParams : public FactoryGlobalParams {};

class LobbyScene : public SampleScene {
 protected:
  std::optional<SceneInitInfo> GetSceneInitInfo() override;
  void InitBefore() override;
  void InitFinal() override;
  void CallbackLoadingBefore() override;
  void CallBackLoadingProcess(int type, float progress) override;
  void CallBackLoadingFinal() override;
  void InitAsset() override;
  void InitMediator() override;
};

}  // namespace lobby

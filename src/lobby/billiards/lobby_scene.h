// The controller of "BLD_Scene_Lobby".
#pragma once

#include "framework/scene/base_scene.h"
#include "lobby/prelude.h"

namespace lobby {

class BLD_LobbyScene : public BaseScene {
 protected:
  void InitInfo() override;
  void InitBefore() override;
  std::optional<SceneInitInfo> GetSceneInitInfo() override;
  void CallBackLoadingProcess(int type, float progress) override;
  void CallbackLoadingError(const std::string& error, int type) override;
  void InitAsset() override;
  void InitMediator() override;
  void InitFinal() override;
  void CallBackEnterBackGround() override;
  void CallBackEnterForeGround() override;
  void Destory() override;
};

}  // namespace lobby

// The controller of "SampleLogin", which signs a player in without a host app.
#pragma once

#include "lobby/sample/sample_scene.h"

namespace lobby {

class LoginScene : public SampleScene {
 protected:
  std::optional<SceneInitInfo> GetSceneInitInfo() override;
  void InitInfo() override;
  void InitBefore() override;
  void InitFinal() override;
  void InitAsset() override;
  void InitMediator() override;
};

}  // namespace lobby

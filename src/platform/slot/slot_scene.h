// The controller of a slot scene: it makes the models and opens the session. The game itself is the scene's scripts.
#pragma once

#include "framework/scene/base_scene.h"
#include "platform/slot/command.h"

namespace platform::slot {

class SlotScene : public framework::BaseScene {
 public:
  static void Describe(Type<SlotScene>& type);

 private:
  void InitBefore() override;
  std::optional<framework::SceneInitInfo> GetSceneInitInfo() override;

  int m_authenticateAs = 0;  ///< A game that the session knows.
};

}  // namespace platform::slot

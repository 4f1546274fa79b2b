// Hides its object's children for a while each time it is enabled.
#pragma once

#include "content/prelude.h"

namespace content {

/// It gathers the children under a new one, "Root".
class DelayCo : public Component {
 public:
  float delayTime = 1;

  void Delay();

  static void Describe(Type<DelayCo>& type);

 private:
  void OnCreate() override;
  void OnEnable() override { Delay(); }
  Routine StartDelayCo();

  Ref<SceneObject> mRoot;
};

}  // namespace content

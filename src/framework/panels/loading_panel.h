// The plain loading bar, "Prefabs/LoadingPanel".
#pragma once

#include "engine/canvas/image.h"
#include "framework/common/singleton.h"

namespace framework {

class LoadingPanel : public Component {
 public:
  /// The one that was created last.
  static Ref<LoadingPanel> GetInstance() { return Registered<LoadingPanel>(); }

  /// From 0 to 1. A sliver of the bar always shows.
  void SetProcess(float progress) { imageProcess->Frame().SetSize({Clamp(progress, 0.01f, 1) * 800, 20}); }
  void ShowUI(bool active, bool /*mask*/ = false) { GetObject().SetActive(active); }

  static void Describe(Type<LoadingPanel>& type) {
    type.Base<Component>()
        .Field("imageProcess", &LoadingPanel::imageProcess)
        .Static("GetInstance", GetInstance)
        .Method("SetProcess", &LoadingPanel::SetProcess)
        .Method("ShowUI", &LoadingPanel::ShowUI, {false});
  }

  Ref<Image> imageProcess;

 private:
  void OnCreate() override { Registered<LoadingPanel>() = this; }
};

}  // namespace framework

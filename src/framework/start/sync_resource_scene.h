// The start through the content catalog: it updates and downloads the game's content behind a bar, then shows its
// scene.
#pragma once

#include "engine/assets/loads.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "framework/start/start_component.h"

namespace framework {

/// Every failure shows a box whose button leads back to the host's login.
class SyncResourceScene : public StartComponent {
 public:
  void CallBackOrbelMessage(const std::string& text) override;

  static void Describe(Type<SyncResourceScene>& type);

  Ref<Image> pProgress;
  Ref<Image> pMsgbox;
  Ref<Button> pOkBtn;
  Ref<Text> pMsgLab;

 private:
  enum class Status { Failed = -1, Waiting, Downloading, LoadingScene, SceneLoaded, Activating };

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnException(const std::string& detail) override { Fail(detail); }

  void Begin();
  void Adopt(const OrbelUserLoginDataDef& record);
  Routine LoadConfiguration();
  void ApplyConfiguration(const std::string& xml);
  Routine DownloadLabels(std::vector<std::string> labels);
  Routine LoadGameScene(std::string address);
  void Fail(const std::string& message);
  void StepDots();
  void ShowProgress();

  Status m_iLoadingStatus = Status::Waiting;
  float m_fTargetPercent = 0;
  float m_fNowPercent = 0;
  std::shared_ptr<SceneFetch> m_targetScene;
  Ref<Text> m_loadingNum;
  std::vector<Ref<SceneObject>> m_lisDots;
  int m_iDotIndex = -1;
  double m_fLastDotTime = 0;
  bool m_buttonArmed = false;
};

}  // namespace framework

// The start screen's two bars: one while content is prepared, one while it is updated.
#pragma once

#include "engine/canvas/text/text.h"
#include "launcher/start/game_starter.h"
#include "ui/widgets/progress_bar.h"

namespace launcher {

/// A bar and a text that show only during one stage of the start.
class StagePanel : public Component {
 public:
  Ref<ui::UIProgressBar> mBar;
  Ref<Text> mText;

  static void Describe(Type<StagePanel>& type);

 protected:
  explicit StagePanel(GameStarter::EStartStage stage) : m_stage(stage) {}

  /// Each frame of its stage.
  virtual void ShowInfo() = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  GameStarter::EStartStage m_stage;
};

class UIInitLoading : public StagePanel {
 public:
  UIInitLoading() : StagePanel(GameStarter::EStartStage::InitEnv) {}

 private:
  void ShowInfo() override;
};

class UIHUInfo : public StagePanel {
 public:
  UIHUInfo() : StagePanel(GameStarter::EStartStage::HU) {}

 private:
  void ShowInfo() override;
};

}  // namespace launcher

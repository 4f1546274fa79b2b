// The plain skin of the message box, "Prefabs/MsgBoxPanel".
#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "framework/panels/msg_box.h"

namespace framework {

class MsgBoxPanel : public MsgBoxLogic {
 public:
  /// The captions are the template's.
  void SetMsgBoxBtnName(const std::string&, const std::string&, const std::string&) override {}
  void UpdateTimer() override;
  void CallVisible(bool bVisible) override;

  /// A button hides the box before it runs the handler, which may therefore show another.
  void ClickDetermineHandler() { HideAndRun(m_confirmHandler); }
  void ClickCancelHandler() { HideAndRun(m_cancelHandler); }

  static void Describe(Type<MsgBoxPanel>& type);

 private:
  void OnCreate() override;
  void ShowMessage();
  void ShowTip();
  void Reset();
  void StartCountdown();
  void HideAndRun(SEL_MenuHandler handler);

  Ref<SceneObject> objMsg, objTips;
  Ref<Text> msgLabel, tipsLabel;
  Ref<Button> confirmBtn, cancelBtn, closeBtn;
};

}  // namespace framework

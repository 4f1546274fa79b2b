// The window that shows message boxes, and the one that shows tips.
#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "ui/windows/base_window.h"
#include "ui/windows/messages/msg_box_window_data.h"

namespace ui {

/// Shows the top box of MsgBoxWindowData, and the next when that has been answered.
class MsgBoxWindow : public BaseWindow {
 public:
  Ref<Text> txtContent;
  Ref<Button> btnConfirm, btnCancel, btnOk;
  Ref<Text> txtConfirm, txtConfirmReversed, txtCancel, txtCancelReversed;
  Ref<Text> txtOkTime, txtConfirmTime;
  Ref<SceneObject> goBtnClose;

  void BtnOk() { Answer(m_box.okCb); }
  void BtnConfirm() { Answer(m_box.confirmCb); }
  void BtnCancel() { Answer(m_box.cancelCb); }
  void BtnClose() { Answer(m_box.closeFn); }

  void OnShow() override;
  void OnHide() override;

  static std::string GetTimeString(int seconds) { return fmt::format("({}s)", std::max(seconds, 0)); }

  static void Describe(Type<MsgBoxWindow>& type);

 private:
  void OnDestroy() override { StopCountDown(); }

  void Answer(MsgBoxData::Answer callback);
  void SetContent();
  void SetLabelsReversed(bool reversed);
  void ReverseConfirmCancel();

  void StartCountDown();
  void StopCountDown() { m_countDown.Stop(); }
  void OnCountDownFun();
  void OnCounterOver() { m_box.confirmCb ? BtnConfirm() : BtnOk(); }
  void ShowTimeLeft();

  MsgBoxData m_box;  ///< A copy of the one on display, whose seconds count down.
  Job m_countDown;
};

class LightMsgWindow : public BaseWindow {
 public:
  Ref<Text> txtContent;

  void SetInfo(std::string text) { txtContent->SetText(std::move(text)); }
  /// With 0 or less it stays.
  void SetShowTime(int seconds) { mWaitSeconds = seconds; }
  void OnShow() override;

  static void Describe(Type<LightMsgWindow>& type);

 private:
  void OnDisable() override { StopCo(); }
  void OnCoFunc() { Hide(); }
  void StopCo() { m_timer.Stop(); }

  int mWaitSeconds = -1;
  Job m_timer;
};

}  // namespace ui

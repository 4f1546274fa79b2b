/*
 * Shows queued message boxes one at a time, and tips that can close themselves. OnShow takes the
 * top box of MsgBoxWindowData, a button or the countdown goes through Answer, and OnHide removes
 * the box and shows the window again while others wait. The queue is locked from Answer to OnHide,
 * so the box being answered keeps its place on top. The tip window only runs a timer that ends in
 * Hide.
 */
#include "ui/windows/messages/message_windows.h"

namespace ui {
namespace {

/// A second of real time, in game time as that passes now. While it stands still the timers wait for it.
float RealSecond() { return Clock::Scale() > 0 ? Clock::Scale() : 1; }

void SetShown(const Ref<Component>& part, bool shown) { part->GetObject().SetActive(shown); }

}  // namespace

void MsgBoxWindow::OnShow() {
  MsgBoxWindowData& queue = MsgBoxWindowData::Get();
  // The queue can have been cleared between the request for the window and its showing.
  if (!queue.Peek()) return Hide();
  queue.curData = queue.Peek();
  // The countdown lowers the seconds and a reversal swaps the callbacks, both in this copy only. A
  // box that is shown again after a newer one covered it therefore starts from its original
  // values.
  m_box = *queue.curData;

  const bool isChoice = m_box.confirmCb || m_box.cancelCb;
  SetShown(btnConfirm, isChoice);
  SetShown(btnCancel, isChoice);
  SetShown(btnOk, !isChoice);
  goBtnClose->SetActive(m_box.closeFn != nullptr);

  const bool countsDown = m_box.autoConfirmSecond > 0;
  SetShown(txtOkTime, countsDown);
  SetShown(txtConfirmTime, countsDown);
  countsDown ? StartCountDown() : StopCountDown();

  m_box.reverse ? ReverseConfirmCancel() : SetLabelsReversed(false);
  SetContent();
}

void MsgBoxWindow::OnHide() {
  SetLabelsReversed(false);
  StopCountDown();
  MsgBoxWindowData& queue = MsgBoxWindowData::Get();
  // The box on display may have been cleared from the queue, and the one now on top has not been seen.
  if (!queue.Peek() || queue.Peek() == queue.curData) queue.Pop();
  // This has to follow the Pop. The held boxes go on top, so curData would no longer be the top
  // box, and the answered one would stay queued and be shown again.
  queue.UnLockStack();
  if (queue.HasData()) Show();
  BaseWindow::OnHide();
}

// The callback is taken by value because it comes from m_box, which OnShow overwrites if the
// callback brings up another box.
void MsgBoxWindow::Answer(MsgBoxData::Answer callback) {
  if (!IsShowing()) return;  // It is leaving, and has had its answer.
  StopCountDown();
  MsgBoxWindowData& queue = MsgBoxWindowData::Get();
  const MsgBoxWindowData::Box answered = queue.curData;
  // Locked before the callback runs, so that boxes it adds wait their turn, even one with the same
  // key as this box.
  queue.LockStack();
  if (callback) Guarded("a message box's answer", callback);
  // The callback may have destroyed or hidden the window, or another box may be on display by now.
  // Hiding is right only while the answered box is still the current one.
  if (IsAlive() && IsShowing() && queue.curData == answered) Hide();
}

void MsgBoxWindow::SetContent() {
  txtContent->SetText(m_box.content);
  SetShown(txtContent, true);
}

void MsgBoxWindow::SetLabelsReversed(bool reversed) {
  for (const Ref<Text>& label : {txtConfirm, txtCancel}) SetShown(label, !reversed);
  for (const Ref<Text>& label : {txtConfirmReversed, txtCancelReversed}) SetShown(label, reversed);
}

void MsgBoxWindow::ReverseConfirmCancel() {
  SetLabelsReversed(true);
  // The buttons stay where they are; their labels and callbacks change over together, so each
  // label still matches what its button does.
  std::swap(m_box.confirmCb, m_box.cancelCb);
}

void MsgBoxWindow::StartCountDown() {
  ShowTimeLeft();
  StopCountDown();
  // The length of a second is worked out once, here. At a game speed of 2 it is 2 game seconds,
  // and a later change of speed does not alter a count that is running.
  m_countDown = CallRepeating(RealSecond(), RealSecond(), [this] { OnCountDownFun(); });
}

// From 3 the labels go (3s), (2s), (1s), (0s), and the box answers itself at the third tick.
void MsgBoxWindow::OnCountDownFun() {
  --m_box.autoConfirmSecond;
  ShowTimeLeft();
  if (m_box.autoConfirmSecond > 0) return;
  // Answer returns early when the window is leaving, so the stop cannot be left to it.
  StopCountDown();
  OnCounterOver();
}

void MsgBoxWindow::ShowTimeLeft() {
  for (const Ref<Text>& label : {txtOkTime, txtConfirmTime}) label->SetText(GetTimeString(m_box.autoConfirmSecond));
}

void MsgBoxWindow::Describe(Type<MsgBoxWindow>& type) {
  using Self = MsgBoxWindow;
  type.Base<BaseWindow>()
      .Field("txtContent", &Self::txtContent)
      .Field("btnConfirm", &Self::btnConfirm)
      .Field("btnCancel", &Self::btnCancel)
      .Field("btnOk", &Self::btnOk)
      .Field("txtConfirm", &Self::txtConfirm)
      .Field("txtConfirmReversed", &Self::txtConfirmReversed)
      .Field("txtCancel", &Self::txtCancel)
      .Field("txtCancelReversed", &Self::txtCancelReversed)
      .Field("txtOkTime", &Self::txtOkTime)
      .Field("txtConfirmTime", &Self::txtConfirmTime)
      .Field("goBtnClose", &Self::goBtnClose)
      .Method("BtnOk", &Self::BtnOk)
      .Method("BtnConfirm", &Self::BtnConfirm)
      .Method("BtnCancel", &Self::BtnCancel)
      .Method("BtnClose", &Self::BtnClose);
}

void LightMsgWindow::OnShow() {
  StopCo();
  // The wait is read only here, so SetShowTime has no effect on a showing that has already begun.
  if (mWaitSeconds > 0) m_timer = CallAfter(RealSecond() * static_cast<float>(mWaitSeconds), [this] { OnCoFunc(); });
}

void LightMsgWindow::Describe(Type<LightMsgWindow>& type) {
  type.Base<BaseWindow>()
      .Field("txtContent", &LightMsgWindow::txtContent)
      .Method("SetInfo", &LightMsgWindow::SetInfo)
      .Method("SetShowTime", &LightMsgWindow::SetShowTime);
}

}  // namespace ui

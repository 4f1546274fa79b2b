/*
 * Turns requests for message boxes and tips into windows. Message boxes go through the queue in
 * MsgBoxWindowData, while a tip is set up directly in the callback of its window's load. Each
 * closing raises a counter, by which a tip that is still loading can tell that it has been closed
 * or replaced.
 */
#include "ui/windows/messages/ui_mgr.h"

#include "ui/windows/messages/message_windows.h"
#include "ui/windows/window_manager.h"

namespace ui {
namespace {

constexpr char kTipWindow[] = "LightMsgWindow";

}  // namespace

void UIMgr::ShowMsgBox(std::string content, Answer okCb, Answer confirmCb, Answer cancelCb, int autoConfirmSecond) {
  MsgBoxWindowData::Get().Add(
      {std::move(content), std::move(okCb), std::move(confirmCb), std::move(cancelCb), autoConfirmSecond});
}

void UIMgr::ShowCloseMsgBox(std::string content, Answer okCb, Answer closeFn) {
  // The window shows its close button only when there is a close callback, so an empty one stands
  // in.
  if (!closeFn) closeFn = [] {};
  MsgBoxWindowData::Get().Add(
      {.content = std::move(content), .okCb = std::move(okCb), .autoConfirmSecond = -1, .closeFn = std::move(closeFn)});
}

void UIMgr::ShowTips(std::string content, int seconds) {
  // The closing comes before the counter is captured. If a first call captures 1, a second raises
  // it to 2, and the first one's callback then finds 1 against 2 and keeps its tip from showing.
  CloseTips();
  WindowManager::Get()->ShowWindowAsync(kTipWindow, [=, this, closings = m_tipClosings](Ref<BaseWindow> window) {
    // A tip that was closed while its window loaded must not appear afterwards.
    window->ShowPrecondition = closings == m_tipClosings;
    const Ref<LightMsgWindow> tip = window.As<LightMsgWindow>();
    tip->SetInfo(content);
    tip->SetShowTime(seconds);
  });
}

void UIMgr::UpdateTips(std::string content) {
  const Ref<WindowManager> windows = WindowManager::Get();
  const Ref<LightMsgWindow> tip = windows->FindWindow(kTipWindow).As<LightMsgWindow>();
  // A tip that is not loaded or not active is opened anew. One on screen gets only new text, and a
  // timer that it has runs on.
  if (!tip || !windows->IsActiveWindow(kTipWindow)) return ShowTips(std::move(content), 0);
  tip->SetInfo(std::move(content));
}

void UIMgr::CloseTips() {
  ++m_tipClosings;
  WindowManager::Get()->HideWindow(kTipWindow);
}

void UIMgr::Describe(Type<UIMgr>& type) {
  type.Static("Get", &Get)
      .Method("ShowMsgBox", &UIMgr::ShowMsgBox, {nullptr, nullptr, nullptr, -1})
      .Method("ShowCloseMsgBox", &UIMgr::ShowCloseMsgBox, {nullptr, nullptr})
      .Method("ShowTips", &UIMgr::ShowTips)
      .Method("CloseTips", &UIMgr::CloseTips);
}

}  // namespace ui

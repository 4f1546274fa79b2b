// Tells the user something, in a message box or a tip. It needs the window canvas.
#pragma once

#include "ui/windows/messages/msg_box_window_data.h"

namespace ui {

class UIMgr : public Object {
 public:
  using Answer = MsgBoxData::Answer;

  static UIMgr& Get() { return Service<UIMgr>(); }

  /// MsgBoxData says what each does.
  void ShowMsgBox(std::string content, Answer okCb = nullptr, Answer confirmCb = nullptr, Answer cancelCb = nullptr,
                  int autoConfirmSecond = -1);
  /// With OK and a close button.
  void ShowCloseMsgBox(std::string content, Answer okCb = nullptr, Answer closeFn = nullptr);
  /// Replaces the tip on screen. With 0 seconds or less it stays until it is closed.
  void ShowTips(std::string content, int seconds);
  /// For a tip that counts down: while a tip is on screen its text changes in place, so that it does not open anew
  /// each time; otherwise it opens as ShowTips(content, 0) does.
  void UpdateTips(std::string content);
  void CloseTips();

  static void Describe(Type<UIMgr>& type);

 private:
  uint32_t m_tipClosings = 0;
};

}  // namespace ui

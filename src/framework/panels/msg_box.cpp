/*
 * Carries a message box request from the shared CMsgBox to the skin installed in it. MsgBoxLogic
 * keeps the request as state and lets the virtual CallVisible draw it, so the fields must be
 * complete before that call. An answer runs the stored handler and then hides the box. Both
 * classes describe their common methods through DescribeBox.
 */
#include "framework/panels/msg_box.h"

namespace framework {
namespace {

template <class T>
Type<T>& DescribeBox(Type<T>& type) {
  // The defaults fill the trailing parameters: the 0 is MESSAGE_ASK, and msg has no default.
  return type.Method("Show", &T::Show, {0, Value(), Value(), false, IMsgBox::kDefaultSeconds})
      .Method("SetMsgBoxBtnName", &T::SetMsgBoxBtnName, {"", ""})
      .Method("CloseDialog", &T::CloseDialog)
      .Method("IsVisible", &T::IsVisible);
}

}  // namespace

CMsgBox::CMsgBox() {
  if (FindService<CMsgBox>()) throw Error("CMsgBox is singleton");
}

void CMsgBox::Show(const std::string& msg, MsgBoxType iMsgBoxType, SEL_MenuHandler confirm_Sel,
                   SEL_MenuHandler cancel_Sel, bool bWithCloseBtn, int iCDTime) {
  // Both handlers are dropped here, so a caller that waits for an answer gets none.
  if (!m_sMsgBoxImp) return Log::Error("No message box is installed to show: {}", msg);
  m_sMsgBoxImp->Show(msg, iMsgBoxType, std::move(confirm_Sel), std::move(cancel_Sel), bWithCloseBtn, iCDTime);
}

void CMsgBox::SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName,
                               const std::string& closeName) {
  if (m_sMsgBoxImp) m_sMsgBoxImp->SetMsgBoxBtnName(confirmName, cancelName, closeName);
}

void CMsgBox::CloseDialog() {
  if (m_sMsgBoxImp) m_sMsgBoxImp->CloseDialog();
}

void CMsgBox::Describe(Type<CMsgBox>& type) {
  DescribeBox(type)
      .Static("ShareMsgBox", [] { return &ShareMsgBox(); })
      .Method("ImpMsgBox", [](CMsgBox& self, Ref<MsgBoxLogic> skin) { self.ImpMsgBox(skin); });
}

void MsgBoxLogic::Show(const std::string& msg, MsgBoxType iMsgBoxType, SEL_MenuHandler confirm_Sel,
                       SEL_MenuHandler cancel_Sel, bool bWithCloseBtn, int iCDTime) {
  Log::Info("Show: {}", msg);
  // Lets the skin take down the old box while the fields are still those of that box.
  if (m_bShow) CallVisible(false);
  m_strMsg = msg;
  m_iMsgBoxType = iMsgBoxType;
  m_confirmHandler = std::move(confirm_Sel);
  m_cancelHandler = std::move(cancel_Sel);
  m_iCDTime = iCDTime;
  m_bWithCloseBtn = bWithCloseBtn;
  CallVisible(true);
}

// The handler is a copy, since one that shows another box replaces the stored one.
void MsgBoxLogic::Answer(std::string_view reaction, SEL_MenuHandler handler) {
  if (handler) {
    Log::Info("MsgBox.{} clicked. SEL_MenuHandler", reaction);
    handler();
  }
  // The handler may have destroyed this component, which must then not be shown or hidden any
  // more.
  if (IsAlive()) CallVisible(false);
}

void MsgBoxLogic::Describe(Type<MsgBoxLogic>& type) {
  DescribeBox(type.Base<Component>())
      .Method("CallClickConfirm", &MsgBoxLogic::CallClickConfirm)
      .Method("CallClickCancel", &MsgBoxLogic::CallClickCancel);
}

}  // namespace framework

/*
 * Draws the stored message as a box with buttons or as a tip, and runs the countdown that can
 * answer in the user's place. CallVisible first resets the parts and pending calls, then builds
 * the one wanted, so nothing of an earlier box stays. A button hides the box and then runs the
 * handler, while an expired countdown goes through CallClickConfirm or CallClickCancel, which hide
 * it afterwards.
 */
#include "framework/panels/msg_box_panel.h"

namespace framework {
namespace {

using enum MsgBoxType;

const Vec2 kConfirmAlone{0, -100};
const Vec2 kConfirmBesideCancel{120, -100};  // Right of Cancel, as in the other boxes.

bool ConfirmsItself(MsgBoxType type) { return type == MESSAGE_ASK_TIMER || type == MESSAGE_WORING_TIMER; }

}  // namespace

void MsgBoxPanel::OnCreate() {
  confirmBtn->Clicked.Add(this, &MsgBoxPanel::ClickDetermineHandler);
  cancelBtn->Clicked.Add(this, &MsgBoxPanel::ClickCancelHandler);
  closeBtn->Clicked.Add(this, &MsgBoxPanel::ClickCancelHandler);
}

void MsgBoxPanel::CallVisible(bool bVisible) {
  MsgBoxLogic::CallVisible(bVisible);
  GetObject().SetActive(bVisible);
  Reset();
  if (!bVisible) return;
  // Relies on the order of the enum: the values below MESSAGE_TIP are the ones with buttons.
  m_iMsgBoxType < MESSAGE_TIP ? ShowMessage() : ShowTip();
  // Of the tips, plain MESSAGE_TIP alone gets no countdown and stays until something hides it.
  if (ConfirmsItself(m_iMsgBoxType) || m_iMsgBoxType > MESSAGE_TIP) StartCountdown();
}

void MsgBoxPanel::ShowMessage() {
  objMsg->SetActive(true);
  msgLabel->SetText(m_strMsg);
  const bool asks = m_iMsgBoxType == MESSAGE_ASK || m_iMsgBoxType == MESSAGE_ASK_TIMER;
  const bool withCancel = asks && !m_bWithCloseBtn;
  closeBtn->GetObject().SetActive(asks && m_bWithCloseBtn);
  cancelBtn->GetObject().SetActive(withCancel);
  if (!withCancel) confirmBtn->Frame().SetOffset(kConfirmAlone);
}

void MsgBoxPanel::ShowTip() {
  objTips->SetActive(true);
  tipsLabel->SetText(m_strMsg);
}

void MsgBoxPanel::Reset() {
  CancelCalls();
  objMsg->SetActive(false);
  objTips->SetActive(false);
  msgLabel->SetText("");
  tipsLabel->SetText("");
  closeBtn->GetObject().SetActive(true);
  cancelBtn->GetObject().SetActive(true);
  confirmBtn->Frame().SetOffset(kConfirmBesideCancel);
}

void MsgBoxPanel::StartCountdown() {
  if (m_iCDTime <= 0) m_iCDTime = kDefaultSeconds;
  CallRepeating(0, 1, [this] { UpdateTimer(); });
}

void MsgBoxPanel::UpdateTimer() {
  if (m_iMsgBoxType == MESSAGE_TIP_ANI) {
    // Cycles through one to three dots: a count of 10 gives 2, then 3, 1, 2. This type never
    // reaches the expiry below.
    const int dots = m_iCDTime % 3 + 1;
    m_iCDTime = dots;
    return tipsLabel->SetText(m_strMsg + std::string(dots, '.'));
  }
  if (m_iMsgBoxType == MESSAGE_TIP_TIMER) tipsLabel->SetText(fmt::format("{}({})", m_strMsg, m_iCDTime));
  if (m_iCDTime > 0) {
    --m_iCDTime;
    if (m_iCDTime > 0) return;
  }

  // A count of 3 returns on the first two ticks and arrives here on the third. The calls stop
  // before the handler runs, since at 0 another tick would answer again.
  CancelCalls();
  ConfirmsItself(m_iMsgBoxType) ? CallClickConfirm() : CallClickCancel();
}

// Taken by value because the handler may show another box, which overwrites the stored one while
// it runs.
void MsgBoxPanel::HideAndRun(SEL_MenuHandler handler) {
  CallVisible(false);
  if (handler) handler();
}

void MsgBoxPanel::Describe(Type<MsgBoxPanel>& type) {
  type.Base<MsgBoxLogic>()
      .Field("objMsg", &MsgBoxPanel::objMsg)
      .Field("msgLabel", &MsgBoxPanel::msgLabel)
      .Field("confirmBtn", &MsgBoxPanel::confirmBtn)
      .Field("cancelBtn", &MsgBoxPanel::cancelBtn)
      .Field("closeBtn", &MsgBoxPanel::closeBtn)
      .Field("objTips", &MsgBoxPanel::objTips)
      .Field("tipsLabel", &MsgBoxPanel::tipsLabel)
      .Method("ClickDetermineHandler", &MsgBoxPanel::ClickDetermineHandler)
      .Method("ClickCancelHandler", &MsgBoxPanel::ClickCancelHandler);
}

}  // namespace framework

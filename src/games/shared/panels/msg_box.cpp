/*
 * Shows the message, type and handlers held by the base class on one of two panels, a tip or a box
 * with buttons. CallVisible is the centre: it ends a running countdown, picks the panel and starts
 * a new countdown for the types that have one. Clicks and the end of a countdown meet in
 * CloseAndRun. The message, type and time must be set before the box is made visible.
 */
#include "games/shared/panels/msg_box.h"

#include "engine/anim/tween.h"
#include "engine/canvas/controls/control.h"
#include "framework/common/common_method.h"
#include "framework/resources/asset_util.h"
#include "games/shared/localized_texts.h"
#include "games/shared/sound_manage.h"

namespace games::shared {
namespace {

using enum MsgBoxType;

// Depends on the order of the enum: a type placed after MESSAGE_TIP is shown as a tip.
bool IsTip(MsgBoxType type) { return type >= MESSAGE_TIP; }
bool IsQuestion(MsgBoxType type) { return type == MESSAGE_ASK || type == MESSAGE_ASK_TIMER; }
// Names the types without a countdown, so a new type counts unless it is added here.
bool Counts(MsgBoxType type) { return type != MESSAGE_ASK && type != MESSAGE_WORNING && type != MESSAGE_TIP; }

std::string CaptionName(const Image& caption) { return caption.GetSprite() ? caption.GetSprite()->name : ""; }

void SetCaption(Ref<Image> caption, const std::string& name) {
  if (!name.empty() && name != CaptionName(*caption)) CommonMethod::ChangeSpriteFromAssets(caption, name);
}

void PopIn(Ref<SceneObject> panel) {
  // An older pop-in that is still running would pull at the same scale.
  Tween::KillOn(panel);
  panel->SetLocalScale(Vec3(0.7f));
  Tween::Sequence(panel)
      .Then(Tween::Scale(panel, 1.1f, 0.15f))
      .Then(Tween::Scale(panel, 0.95f, 0.12f))
      .Then(Tween::Scale(panel, 1.f, 0.1f));
}

}  // namespace

Ref<BLD_MsgBox> BLD_MsgBox::Install(Ref<SceneObject> parent) {
  const Ref<SceneObject> panel = AssetsHelper::Get<SceneObject>("8ball_MsgBox")->Clone(parent);
  panel->SetName("MsgBoxPanel");
  panel->SetActive(false);
  const Ref<BLD_MsgBox> box = panel->Add<BLD_MsgBox>();
  CMsgBox::ShareMsgBox().ImpMsgBox(box);
  return box;
}

void BLD_MsgBox::OnCreate() {
  m_goMsgPannel = At("Msg");
  m_goMsgPannelInfoRoot = At("Msg/Root");
  m_textMsgBox = At<Text>("Msg/Root/Text");
  m_btnConfirm = At("Msg/Root/BtnConfirm");
  m_btnCancel = At("Msg/Root/BtnCancel");
  m_imgConfirmWord = m_btnConfirm->At<Image>("ImgConfirm");
  m_imgCancelWord = m_btnCancel->At<Image>("ImgCancel");
  m_goTipPannel = At("Tips");
  m_textTips = At<Text>("Tips/Bg/Text");

  BindButton(m_btnConfirm, m_confirmHandler);
  BindButton(m_btnCancel, m_cancelHandler);
  m_ptConfirmDefault = m_btnConfirm->LocalPosition();
  // The template's own captions, which ShowMessage puts back for each new message.
  m_strDefaultConfirmWordImgName = CaptionName(*m_imgConfirmWord);
  m_strDefaultCancelWordImgName = CaptionName(*m_imgCancelWord);
}

void BLD_MsgBox::BindButton(Ref<SceneObject> button, const SEL_MenuHandler& handler) {
  // The handler is captured by reference and read at the click, so a later box can change it
  // without binding again. It must therefore be a member, not a temporary.
  button->At<Button>(".")->Clicked.Add(this, [this, &handler] {
    BLD_SoundManage::PlayBtnSound();
    CloseAndRun(handler);
  });
}

// Works on a copy, because the handler may show another box and so replace the member it came
// from.
void BLD_MsgBox::CloseAndRun(SEL_MenuHandler handler) {
  CallVisible(false);
  if (handler) handler();
}

void BLD_MsgBox::SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName, const std::string&) {
  SetCaption(m_imgConfirmWord, confirmName);
  SetCaption(m_imgCancelWord, cancelName);
}

void BLD_MsgBox::CallVisible(bool bVisible) {
  m_bShow = bVisible;
  // Done for hiding as well, so that a closed box cannot confirm itself later and a box shown
  // twice does not count twice.
  StopRoutines();
  GetObject().SetActive(bVisible);
  if (!bVisible) return;

  m_strMsg = WithLineBreaks(m_strMsg);
  const bool tip = IsTip(m_iMsgBoxType);
  m_goTipPannel->SetActive(tip);
  m_goMsgPannel->SetActive(!tip);
  (tip ? m_textTips : m_textMsgBox)->SetText(m_strMsg);
  if (!tip) ShowMessage();
  if (Counts(m_iMsgBoxType)) StartRoutine(CountDown());
}

void BLD_MsgBox::ShowMessage() {
  // Resets the captions, so names of one's own must be set after the box is shown.
  SetMsgBoxBtnName(m_strDefaultConfirmWordImgName, m_strDefaultCancelWordImgName, "");
  PopIn(m_goMsgPannelInfoRoot);
  const bool canCancel = IsQuestion(m_iMsgBoxType) && !m_bWithCloseBtn;
  m_btnCancel->SetActive(canCancel);
  // Without a cancel button the confirm button moves to the middle, x = 0.
  m_btnConfirm->SetLocalPosition({canCancel ? m_ptConfirmDefault.x : 0, m_ptConfirmDefault.y, m_ptConfirmDefault.z});
}

Routine BLD_MsgBox::CountDown() {
  if (m_iCDTime <= 0) m_iCDTime = kDefaultSeconds;
  ShowCount();
  while (m_iCDTime > 0) {
    co_await Seconds(1);
    // The dots count upward, and so never end.
    m_iCDTime += m_iMsgBoxType == MESSAGE_TIP_ANI ? 1 : -1;
    ShowCount();
  }
  // Has to come last, since closing the box stops this very routine.
  CallClickConfirm();
}

// The other counting types run down without showing a number.
void BLD_MsgBox::ShowCount() {
  if (m_iMsgBoxType == MESSAGE_TIP_TIMER) m_textTips->SetText(fmt::format("{}({})", m_strMsg, m_iCDTime));
  // Cycles through none to three dots: counts 3, 4 and 5 give three, none and one.
  if (m_iMsgBoxType == MESSAGE_TIP_ANI) m_textTips->SetText(m_strMsg + std::string(m_iCDTime % 4, '.'));
}

}  // namespace games::shared

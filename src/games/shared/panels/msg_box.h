// The billiards look of the message box.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "framework/panels/msg_box.h"
#include "games/prelude.h"

namespace games::shared {

/// Goes on a copy of "8ball_MsgBox". It hides before it runs a handler, so a handler may show the next box.
class BLD_MsgBox : public MsgBoxLogic {
 public:
  /// Copies the cached template under `parent`, hidden, and makes it the skin of CMsgBox.
  static Ref<BLD_MsgBox> Install(Ref<SceneObject> parent);

  /// The names of sprites, until the next box is shown. There is no close button.
  void SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName,
                        const std::string& closeName) override;
  /// The countdown is a routine of its own.
  void UpdateTimer() override {}
  void CallVisible(bool bVisible) override;
  void CallClickConfirm() override { CloseAndRun(m_confirmHandler); }

 private:
  void OnCreate() override;
  void BindButton(Ref<SceneObject> button, const SEL_MenuHandler& handler);
  void CloseAndRun(SEL_MenuHandler handler);
  void ShowMessage();
  Routine CountDown();
  void ShowCount();

  Ref<SceneObject> m_goMsgPannel, m_goMsgPannelInfoRoot, m_goTipPannel;
  Ref<Text> m_textMsgBox, m_textTips;
  Ref<SceneObject> m_btnConfirm, m_btnCancel;
  Ref<Image> m_imgConfirmWord, m_imgCancelWord;
  Vec3 m_ptConfirmDefault;
  std::string m_strDefaultConfirmWordImgName, m_strDefaultCancelWordImgName;
};

}  // namespace games::shared

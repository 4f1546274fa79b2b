// The message box: its contract, the facade that everybody calls, and the state that its skins share.
#pragma once

#include "framework/prelude.h"
#include "net/transport/held.h"

namespace framework {

/// The first four have buttons and the rest are tips.
enum class MsgBoxType {
  MESSAGE_ASK,
  MESSAGE_ASK_TIMER,
  MESSAGE_WORNING,
  MESSAGE_WORING_TIMER,
  MESSAGE_TIP,
  MESSAGE_TIP_TIMER,
  MESSAGE_TIP_ANI,
};

using SEL_MenuHandler = std::function<void()>;

/// A handler that does nothing once its owner has gone: `MenuHandler(this, &Panel::Leave)`.
template <class T, class Method>
SEL_MenuHandler MenuHandler(T* owner, Method method) {
  return [alive = Ref<T>(owner), method] {
    if (alive) std::invoke(method, *alive);
  };
}

class IMsgBox {
 public:
  static constexpr int kDefaultSeconds = 10;

  virtual ~IMsgBox() = default;
  /// In place of the box that is showing. `iCDTime` is the length of the countdown in seconds.
  virtual void Show(const std::string& msg, MsgBoxType iMsgBoxType = MsgBoxType::MESSAGE_ASK,
                    SEL_MenuHandler confirm_Sel = nullptr, SEL_MenuHandler cancel_Sel = nullptr,
                    bool bWithCloseBtn = false, int iCDTime = kDefaultSeconds) = 0;
  virtual void SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName,
                                const std::string& closeName) = 0;
  virtual void CloseDialog() = 0;
  virtual bool IsVisible() const = 0;
};

/// Forwards to the skin that the scene has installed. While there is none, a box is only logged.
class CMsgBox final : public Object, public IMsgBox {
 public:
  /// Use ShareMsgBox: a second one throws.
  CMsgBox();
  static CMsgBox& ShareMsgBox() { return Service<CMsgBox>(); }
  void ImpMsgBox(net::Held<IMsgBox> skin) { m_sMsgBoxImp = std::move(skin); }

  void Show(const std::string& msg, MsgBoxType iMsgBoxType = MsgBoxType::MESSAGE_ASK,
            SEL_MenuHandler confirm_Sel = nullptr, SEL_MenuHandler cancel_Sel = nullptr, bool bWithCloseBtn = false,
            int iCDTime = kDefaultSeconds) override;
  void SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName = {},
                        const std::string& closeName = {}) override;
  void CloseDialog() override;
  bool IsVisible() const override { return m_sMsgBoxImp && m_sMsgBoxImp->IsVisible(); }

  static void Describe(Type<CMsgBox>& type);

  net::Held<IMsgBox> m_sMsgBoxImp;
};

/// A skin shows its panels and runs its countdown in CallVisible.
class MsgBoxLogic : public Component, public IMsgBox {
 public:
  void Show(const std::string& msg, MsgBoxType iMsgBoxType = MsgBoxType::MESSAGE_ASK,
            SEL_MenuHandler confirm_Sel = nullptr, SEL_MenuHandler cancel_Sel = nullptr, bool bWithCloseBtn = false,
            int iCDTime = kDefaultSeconds) override;
  void CloseDialog() override { CallVisible(false); }
  bool IsVisible() const override { return m_bShow; }
  const std::string& Message() const { return m_strMsg; }
  MsgBoxType BoxType() const { return m_iMsgBoxType; }

  /// One tick of the countdown.
  virtual void UpdateTimer() = 0;
  virtual void CallVisible(bool bVisible) { m_bShow = bVisible; }
  /// These run the handler and then hide the box, even one that the handler has shown.
  virtual void CallClickConfirm() { Answer("CallClickConfirm", m_confirmHandler); }
  virtual void CallClickCancel() { Answer("CallClickCancel", m_cancelHandler); }

  static void Describe(Type<MsgBoxLogic>& type);

 protected:
  bool m_bShow = false;
  std::string m_strMsg;
  MsgBoxType m_iMsgBoxType = MsgBoxType::MESSAGE_ASK;
  SEL_MenuHandler m_confirmHandler;
  SEL_MenuHandler m_cancelHandler;
  int m_iCDTime = 0;
  bool m_bWithCloseBtn = false;

 private:
  void Answer(std::string_view reaction, SEL_MenuHandler handler);
};

}  // namespace framework

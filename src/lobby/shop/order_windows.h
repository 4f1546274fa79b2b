// The two windows of a web order: its details before the browser opens, and the prompt after the player's return.
#pragma once

#include "engine/canvas/text/text.h"
#include "lobby/shop/orders.h"
#include "ui/widgets/controls/sound_button.h"
#include "ui/windows/base_window.h"

namespace lobby {

class OrderDetails : public ui::BaseWindow {
 public:
  Ref<Text> txtID, txtNickName, txtDetail, txtPrice;

  /// MallWindow::OpenGCDetail lists the parameters.
  void SetData(Value parameters, std::function<void()> useStore);
  void OnShow() override;
  void BtnConfirm() { StartGC(); }
  void BtnClose() { Hide(); }
  void StartGC();

  static void Describe(Type<OrderDetails>& type);

 private:
  void OnOrdered(const WebResult& result);

  Value tRefuleConfirmParmas;
  std::function<void()> funcGPChargeCallBack;
};

class OrderPrompt : public ui::BaseWindow {
 public:
  enum Content { kPaid = 1, kAsking, kNoResult };

  Ref<Text> txtTips1, txtTips2, txtPaySuccess, txtNoResult;
  Ref<ui::SoundButton> btnUnComplete, btnComplete, btnClose;

  void SetData(Value order);
  void OnShow() override;
  /// Stops the polling.
  void ShowContent(int content);

  /// The player says that the payment is done: the order is polled for half a minute.
  void BtnComplete();
  void BtnUnComplete() { Hide(); }
  void BtnClose();

  static void Describe(Type<OrderPrompt>& type);

 private:
  void OnDisable() override;

  void OnRefresh();
  void TimeTip() const;
  void RefreshRefuelOrder();
  void StopRefresh();
  void OnPollFailed(const WebResult& result);
  void OnOrderState(const RefuelQueryOrderStatusRes& answer);

  int iRefreshCount = 90;
  std::optional<RefuelQueryOrderStatusRes> mResultMsg;  ///< Once this order is paid.
  Value mParam;

  std::optional<Job> m_polling;
  std::shared_ptr<Object> m_polls = std::make_shared<Object>();  ///< Owns the requests; replacing it drops them.
};

}  // namespace lobby

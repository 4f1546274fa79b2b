#include "lobby/shop/order_windows.h"

#include "framework/start/g_app_info.h"
#include "framework/state/globe_data.h"
#include "framework/timing/event_aggregator.h"
#include "ui/windows/messages/ui_mgr.h"

namespace lobby {
namespace {

using ui::UIMgr;

constexpr int kPollTicks = 30;
constexpr int kTicksPerPoll = 3;

}  // namespace

void OrderDetails::SetData(Value parameters, std::function<void()> useStore) {
  tRefuleConfirmParmas = std::move(parameters);
  funcGPChargeCallBack = std::move(useStore);
}

void OrderDetails::OnShow() {
  BaseWindow::OnShow();
  const OrbelUserLoginDataDef& user = GlobeData::GetInstance().GetOrbelUserLoginData();
  txtID->SetText(std::to_string(user.iUserID));
  txtNickName->SetText(user.szNickName.empty() ? txtID->GetText() : user.szNickName);
  txtDetail->SetText(TextMember(tRefuleConfirmParmas, "detail"));
  txtPrice->SetText(TextMember(tRefuleConfirmParmas, "price"));
}

void OrderDetails::StartGC() {
  const Value& given = tRefuleConfirmParmas;
  StartWebOrder({IntMember(given, "product_id"), IntMember(given, "charge_method"), TextMember(given, "from")},
                {{"product_type", given["product_type"]},
                 {"from", given["from"]},
                 {"iOpenType", given["open_type"]},
                 {"iAdditionRate", given["addition_rate"]}},
                this, std::bind_front(&OrderDetails::OnOrdered, this));
}

void OrderDetails::OnOrdered(const WebResult& result) {
  if (result.iResult == WebResult::kRequestFailed) return ShowNetworkFailed();
  if (IsSentToStore(result)) {
    if (funcGPChargeCallBack) funcGPChargeCallBack();
  } else if (result.iResult != 0) {
    return UIMgr::Get().ShowMsgBox(result.strEorrContent);
  }
  Hide();
}

void OrderDetails::Describe(Type<OrderDetails>& type) {
  type.Base<BaseWindow>()
      .Field("txtID", &OrderDetails::txtID)
      .Field("txtNickName", &OrderDetails::txtNickName)
      .Field("txtDetail", &OrderDetails::txtDetail)
      .Field("txtPrice", &OrderDetails::txtPrice)
      .Method("BtnConfirm", &OrderDetails::BtnConfirm)
      .Method("BtnClose", &OrderDetails::BtnClose);
}

void OrderPrompt::SetData(Value order) {
  mParam = std::move(order);
  mResultMsg.reset();
  m_polls = std::make_shared<Object>();
}

void OrderPrompt::OnShow() {
  BaseWindow::OnShow();
  ShowContent(kAsking);
}

void OrderPrompt::OnDisable() {
  BaseWindow::OnDisable();
  StopRefresh();
}

void OrderPrompt::ShowContent(int content) {
  StopRefresh();
  const bool asking = content == kAsking;
  const std::pair<Component*, bool> parts[] = {{&*txtPaySuccess, content == kPaid},
                                               {&*txtNoResult, content == kNoResult},
                                               {&*txtTips1, asking},
                                               {&*txtTips2, !asking},
                                               {&*btnUnComplete, asking},
                                               {&*btnComplete, asking},
                                               {&*btnClose, !asking}};
  for (const auto& [part, shown] : parts) part->GetObject().SetActive(shown);
}

void OrderPrompt::BtnComplete() {
  StopRefresh();
  iRefreshCount = kPollTicks;
  TimeTip();
  m_polling = CallRepeating(Clock::Scale(), Clock::Scale(), [this] { OnRefresh(); });
}

void OrderPrompt::BtnClose() {
  Hide();
  if (mResultMsg) EventAggregator::Get().Publish(EventKeys::KeyUpdatePropDisplay);
}

void OrderPrompt::OnRefresh() {
  if (--iRefreshCount <= 0) return ShowContent(kNoResult);
  TimeTip();
  if ((iRefreshCount + 1) % kTicksPerPoll == 0) RefreshRefuelOrder();
}

void OrderPrompt::TimeTip() const {
  UIMgr::Get().UpdateTips(fmt::format("The order is processing, please wait... ({})", iRefreshCount));
}

void OrderPrompt::StopRefresh() {
  if (!m_polling) return;
  std::exchange(m_polling, std::nullopt)->Stop();
  UIMgr::Get().CloseTips();
}

void OrderPrompt::RefreshRefuelOrder() {
  QueryOrder(
      TextMember(mParam, "order_no"), IntMember(mParam, "vendor"), m_polls.get(),
      [this](const WebResult& result, const RefuelQueryOrderStatusRes& answer) {
        result.iResult == 0 ? OnOrderState(answer) : OnPollFailed(result);
      },
      [this] { OnPollFailed({kMalformedAnswer, 0, kUnreadableAnswer}); });
}

void OrderPrompt::OnPollFailed(const WebResult& result) {
  m_polls = std::make_shared<Object>();
  StopRefresh();
  Hide();
  if (result.iResult == WebResult::kRequestFailed) return ShowNetworkFailed();
  UIMgr::Get().ShowMsgBox(result.strEorrContent, [self = Ref<OrderPrompt>(this)] {
    if (self) self->ShowContent(kNoResult);
  });
}

void OrderPrompt::OnOrderState(const RefuelQueryOrderStatusRes& answer) {
  Log::Info("RefuelQueryOrderStatus {} {}", TextMember(mParam, "order_no"), answer.iOrderStatus);
  if (answer.iOrderStatus == answer.kUnpaid) return;
  // Polls overlap on a slow network, and an award is announced once.
  m_polls = std::make_shared<Object>();
  const InfullAward* award = answer.iOrderStatus == answer.kPaid ? answer.FirstCurrency() : nullptr;
  ShowContent(award ? kPaid : kNoResult);
  if (!award) return;
  mResultMsg = answer;
  g_app_info::Get().bGCRefueled = true;
  EventAggregator::Get().PublishPropChange({award->propId, award->propNum});
}

void OrderPrompt::Describe(Type<OrderPrompt>& type) {
  using Self = OrderPrompt;
  type.Base<BaseWindow>()
      .Field("txtTips1", &Self::txtTips1)
      .Field("txtTips2", &Self::txtTips2)
      .Field("txtPaySuccess", &Self::txtPaySuccess)
      .Field("txtNoResult", &Self::txtNoResult)
      .Field("btnUnComplete", &Self::btnUnComplete)
      .Field("btnComplete", &Self::btnComplete)
      .Field("btnClose", &Self::btnClose)
      .Method("BtnComplete", &Self::BtnComplete)
      .Method("BtnUnComplete", &Self::BtnUnComplete)
      .Method("BtnClose", &Self::BtnClose);
}

}  // namespace lobby

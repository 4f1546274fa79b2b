#include "lobby/shop/refuel_adapter.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/core/types/json.h"
#include "engine/host/host.h"
#include "framework/host/platform_api.h"
#include "framework/start/g_app_info.h"
#include "ui/windows/messages/ui_mgr.h"

namespace lobby {
namespace {

constexpr char kObtaining[] = "Obtaining your information about top up, please wait...";
constexpr char kDelayed[] = "Order transaction delayed, please try again.";
constexpr int kStorePurchase = 2;  ///< The host's number for this kind of purchase.
constexpr int kTicksPerPoll = 5;

struct Instance {
  Ref<RefuelAdapter> adapter;
};

}  // namespace

Ref<RefuelAdapter> RefuelAdapter::Get() {
  Ref<RefuelAdapter>& adapter = Service<Instance>().adapter;
  if (!adapter) {
    const Ref<SceneObject> object = SceneObject::Create("RefuelAdapter");
    object->KeepAcrossScenes();
    adapter = object->Add<RefuelAdapter>();
    object->SetActive(false);
  }
  return adapter;
}

void RefuelAdapter::StartRefuel(RefuelGood goods, ResultCallBack action) {
  Log::Info("RefuelAdapter:StartRefuel id={} type={} from={}", goods.product_id, goods.type, goods.from);
  if (bIsRefueling) return Log::Error("RefuelAdapter:StartRefuel bIsRefueling error");
  GetObject().SetActive(true);
  mGoods = std::move(goods);
  mfunResultCallBack = std::move(action);
  bIsRefueling = true;
  m_purchase = std::make_shared<Object>();
  if (PlatformAPI::IsWindows()) Finish(kOrderRefused, "Is Windows");
  if (PlatformAPI::isAndroid()) GetAndroidOrderID();
}

void RefuelAdapter::GetAndroidOrderID() {
  const OrderRequest request{mGoods.product_id, mGoods.type, mGoods.from, mGoods.extra};
  CreateOrder(request, m_purchase.get(), [this](const WebResult& result, const Value& order) {
    if (result.iResult == WebResult::kRequestFailed) return ErrorExit(kNoNetwork, kNetworkFailed);
    if (result.iResult != 0) return ErrorExit(kOrderRefused, result.strEorrContent);
    mStrOrderNo = TextMember(order, "order_no");
    Log::Info("GetAndroidOrderID order={}", mStrOrderNo);
    StartVac();
  });
}

void RefuelAdapter::StartVac() {
  ui::UIMgr::Get().ShowTips(kObtaining, 0);
  m_awaitingHost = true;
  try {
    PlatformAPI::WWVac(kStorePurchase, ToJson(ValueMap{{"user_id", std::to_string(g_app_info::Get().iUserID)},
                                                       {"order_id", mStrOrderNo},
                                                       {"product_id", mGoods.product}}));
  } catch (const HostError& error) {
    ErrorExit(kStoreFailed, error.what());
  }
}

void RefuelAdapter::CallBackRefuelResult(const std::string& text) {
  if (!std::exchange(m_awaitingHost, false)) return Log::Warning("CallBackRefuelResult came without a purchase");
  const auto [code, rest] = SplitOnce(text, "|");
  const std::optional<int32_t> rt = text.find('|') == std::string::npos ? std::nullopt : ParseInt(code);
  if (!rt) return ErrorExit(kStoreFailed, kUnreadableAnswer);
  Log::Info("CallBackRefuelResult rt = {}", *rt);
  if (rt != 1 && rt != 2) return ErrorExit(kStoreFailed, std::string(rest), true);

  Value receipt;
  try {
    receipt = ParseJson(rest);
  } catch (const FormatError&) {
    return ErrorExit(kStoreFailed, kUnreadableAnswer);
  }
  mStrOrderNo = TextMember(receipt, "orderId");
  const auto* purchaseData = receipt["originalJson"].If<std::string>();
  const auto* signature = receipt["signature"].If<std::string>();
  if (mStrOrderNo.empty() || !purchaseData || !signature) return ErrorExit(kStoreFailed, kUnreadableAnswer);
  SendRefuelData(*purchaseData, *signature);
}

void RefuelAdapter::SendRefuelData(const std::string& purchaseData, const std::string& signature) {
  Log::Info("SendRefuelData url={}", Server::vac_url());
  const auto encode = HttpHelper::UrlEncode;
  const std::string address = fmt::format("{}?orderNo={}&purchaseData={}&dataSignature={}", Server::vac_url(),
                                          encode(mStrOrderNo), encode(purchaseData), encode(signature));
  const auto relayed = [this](const WebResult& result, ByteReader*) {
    if (result.iResult != 0)
      return ErrorExit(kStoreFailed, fmt::format("failed to submit top up data{}", result.iResult));
    // The server has the receipt, so the order is polled whatever the host makes of this.
    Guarded("settling a purchase", [] { PlatformAPI::WWVacFinish(kStorePurchase); });
    StartRefreshOrder();
  };
  WebChannel().UrlGetUncode(address, m_purchase.get(), relayed, kShopTimeOut);
}

void RefuelAdapter::StartRefreshOrder() {
  Log::Info("RefuelAdapter StartRefresh no = {}", mStrOrderNo);
  ui::UIMgr::Get().ShowTips(kObtaining, 0);
  iRefreshReqCount = kPollTicks;
  m_polling = CallRepeating(Clock::Scale(), Clock::Scale(), [this] { OnTimeRefreshOrder(); });
}

void RefuelAdapter::OnTimeRefreshOrder() {
  if (--iRefreshReqCount <= 0) return ErrorExit(kTimedOut, kDelayed);
  ui::UIMgr::Get().UpdateTips(fmt::format("{}{}", kObtaining, iRefreshReqCount));
  Log::Info("iRefreshReqCount={}", iRefreshReqCount);
  if (iRefreshReqCount % kTicksPerPoll != 0) return;
  QueryOrder(mStrOrderNo, mGoods.type, m_purchase.get(), std::bind_front(&RefuelAdapter::OnOrderState, this),
             [this] { ErrorExit(kOrderRefused, kUnreadableAnswer); });
}

void RefuelAdapter::OnOrderState(const WebResult& result, const RefuelQueryOrderStatusRes& answer) {
  if (result.iResult == WebResult::kRequestFailed) return Log::Error(kNetworkFailed);
  if (result.iResult != 0) return ErrorExit(kPollRefused, result.strEorrContent);
  Log::Info("RefuelAdapter:OnTimeRefreshOrder no={} status={}", mStrOrderNo, answer.iOrderStatus);
  if (answer.iOrderStatus == answer.kUnpaid) return;
  answer.iOrderStatus == answer.kPaid ? Finish(kCredited, "", &answer) : ErrorExit(kOrderFailed, kDelayed);
}

void RefuelAdapter::ErrorExit(Result code, const std::string& text, bool isHostText) {
  Log::Error("RefuelAdapter:ErrorExit err={} msg={}", static_cast<int>(code), isHostText ? "(the host's)" : text);
  GetObject().SetActive(false);
  Finish(code, text);
}

void RefuelAdapter::Finish(Result code, const std::string& text, const RefuelQueryOrderStatusRes* answer) {
  // The adapter is free before the action runs, which may throw.
  m_polling.Stop();
  m_purchase.reset();
  bIsRefueling = m_awaitingHost = false;
  if (const ResultCallBack action = std::exchange(mfunResultCallBack, nullptr)) action(code, text, answer);
}

void RefuelAdapter::Describe(Type<RefuelAdapter>& type) {
  type.Base<Component>().Method("CallBackRefuelResult", &RefuelAdapter::CallBackRefuelResult);
}

}  // namespace lobby

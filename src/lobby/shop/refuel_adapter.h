// A purchase through the host's store: order, host purchase, receipt relay, and polls until the server has credited it.
#pragma once

#include "lobby/shop/orders.h"

namespace lobby {

struct RefuelGood {
  int32_t product_id = 0;
  std::string from;
  int32_t type = GOOGLE_PALY;  ///< Both the charge method and the vendor.
  std::string product;         ///< The store's id for it.
  std::string extra;
};

/// One purchase runs at a time, and ends with exactly one call of its action.
class RefuelAdapter : public Component {
 public:
  enum Result {
    kCredited = 1,
    kOrderRefused = -1,
    kStoreFailed = -3,
    kTimedOut = -5,
    kPollRefused = -6,
    kOrderFailed = -7,
    kNoNetwork = -99,
  };
  /// There is an answer only with kCredited.
  using ResultCallBack = std::function<void(int result, const std::string& error, const RefuelQueryOrderStatusRes*)>;

  /// Made on first use, on the object that the host addresses, and kept across scenes.
  static Ref<RefuelAdapter> Get();

  /// Only logs an error while another purchase is under way.
  void StartRefuel(RefuelGood goods, ResultCallBack action);
  /// From the host: its result code, "|", and the receipt as JSON or else an error text.
  void CallBackRefuelResult(const std::string& text);
  bool IsRefueling() const { return bIsRefueling; }

  static void Describe(Type<RefuelAdapter>& type);

 private:
  static constexpr int kPollTicks = 41;

  void GetAndroidOrderID();
  void StartVac();
  void SendRefuelData(const std::string& purchaseData, const std::string& signature);
  void StartRefreshOrder();
  void OnTimeRefreshOrder();
  void OnOrderState(const WebResult& result, const RefuelQueryOrderStatusRes& answer);
  /// The host's texts stay out of the log, as they may hold a receipt.
  void ErrorExit(Result code, const std::string& text, bool isHostText = false);
  void Finish(Result code, const std::string& text, const RefuelQueryOrderStatusRes* answer = nullptr);

  bool bIsRefueling = false;
  RefuelGood mGoods;
  ResultCallBack mfunResultCallBack;
  std::string mStrOrderNo;
  int iRefreshReqCount = kPollTicks;

  bool m_awaitingHost = false;
  Job m_polling;
  std::shared_ptr<Object> m_purchase;  ///< Owns its requests, so that no answer comes after its end.
};

}  // namespace lobby

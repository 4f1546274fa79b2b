// What the shop and the web server say to each other.
#pragma once

#include "lobby/prelude.h"
#include "net/web/web_message.h"

namespace lobby {

enum CHARGE_TYPE : int32_t {
  GOOGLE_PALY = 1,  ///< The store purchase through the host.
  APPLE_STORE,
  GCASH,  ///< The web order.
  PAYMAYA,
  COINS,
  GRABPAY,
  BILLEASE,
  GLOBE,
  SMART_SUN,
  GCASH_ONE_TOUCH,
};

struct BILLING_TYPE {
  static constexpr int32_t PROP = 1, DRESS = 2, GOLD = 1001, DIAMOND = 1002, THRESHOLD_GIFT = 1005, MONTH_CARD = 1006,
                           THRESHOLD_GIFT_MINI = 1007, NEWBIE_GIFT = 3002, NEWBIE_GIFT_GR = 3003, HOT = 9999;
};

inline constexpr int32_t kGoldProp = 1, kDiamondProp = 2;

struct QueryStoreConfig : WebMsgHead {
  static constexpr int kType = 12296;

  std::vector<int32_t> goodTypeList;

  void Fields(auto& io) {
    WebMsgHead::Fields(io);
    io(goodTypeList);
  }
};

struct RefuelGenerateOrder : WebMsgHead {
  static constexpr int kType = 12289;
  /// The result that tells a store agent to buy through the store instead.
  static constexpr int kUseStore = 5549;

  int32_t id = 0;
  int32_t iType = 0;  ///< A CHARGE_TYPE.
  std::string strFrom;
  std::string strExtra;

  void Fields(auto& io) {
    WebMsgHead::Fields(io);
    io(id, iType, Fixed<32>(strFrom), Fixed<128>(strExtra));
  }
};

struct RefuelQueryOrderStatus : WebMsgHead {
  static constexpr int kType = 12290;

  std::string strOrder;
  int32_t iVendor = 0;

  void Fields(auto& io) {
    WebMsgHead::Fields(io);
    io(Fixed<40>(strOrder), iVendor);
  }
};

struct InfullAward {
  int32_t propId = 0;
  int32_t reserve = 0;
  int64_t totalInfullNum = 0;
  int64_t propNum = 0;

  void Fields(auto& io) { io(propId, reserve, totalInfullNum, propNum); }
};

struct RefuelQueryOrderStatusRes {
  static constexpr int32_t kUnpaid = 0, kPaid = 1;  ///< Any other state is a failure.

  int32_t iOrderStatus = kUnpaid;
  std::vector<InfullAward> infullAwardList;
  int32_t iVipLevel = 0;

  /// The first award of gold or diamonds, or null.
  const InfullAward* FirstCurrency() const {
    const auto found = std::ranges::find_if(infullAwardList, [](const InfullAward& award) {
      return award.propId == kGoldProp || award.propId == kDiamondProp;
    });
    return found == infullAwardList.end() ? nullptr : &*found;
  }
};

}  // namespace lobby

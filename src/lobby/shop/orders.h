// The requests that all the purchase routes share. An answer that breaks its format arrives as the failure -1.
#pragma once

#include "lobby/shop/shop_messages.h"
#include "net/web/http_helper.h"

namespace lobby {

using WebResult = net::Common::CommonRes;

inline constexpr char kNetworkFailed[] = "Network connection failed, please check the network and try again!";
inline constexpr char kUnreadableAnswer[] = "The answer could not be read, please try again later.";
inline constexpr int kShopTimeOut = 5;  ///< Seconds.

/// Throws Error when the scene has no HttpHelper.
HttpHelper& WebChannel();

template <class Message>
void SendShopMessage(Message message, Owner owner, HttpHelper::PostHandler handler) {
  message.FillHeadReq(Message::kType);
  WebChannel().Get(message, std::move(owner), std::move(handler), kShopTimeOut);
}

/// A member that is a text or a whole number; otherwise empty.
std::string TextMember(const Value& object, std::string_view key);
/// 0 unless the member is a whole number that fits.
int32_t IntMember(const Value& object, std::string_view key);

struct OrderRequest {
  int32_t productId = 0;
  int32_t chargeMethod = GCASH;
  std::string from;
  std::string extra;
};

/// On success the order has an "order_no".
using OrderHandler = std::function<void(const WebResult&, const Value& order)>;
void CreateOrder(const OrderRequest& request, Owner owner, OrderHandler handler);

/// Creates an order, keeps it with `notes` added as MallData's web order record, and opens its page in the browser.
void StartWebOrder(const OrderRequest& request, ValueMap notes, Owner owner,
                   std::function<void(const WebResult&)> done);
/// Whether a failed web order is to be tried through the store.
bool IsSentToStore(const WebResult& result);

using OrderStateHandler = std::function<void(const WebResult&, const RefuelQueryOrderStatusRes&)>;
inline constexpr int kMalformedAnswer = -1;
/// `malformed` is called in place of `handler` for an impossible count of awards.
void QueryOrder(std::string orderNo, int32_t vendor, Owner owner, OrderStateHandler handler,
                std::function<void()> malformed);

void ShowNetworkFailed();

}  // namespace lobby

#include "standins/server/web/shop.h"

#include "engine/core/text/parse.h"
#include "engine/core/types/json.h"
#include "lobby/shop/shop_messages.h"
#include "standins/server/login/lobby.h"
#include "standins/store_receipt.h"

namespace standins {
namespace {

using lobby::GCASH, lobby::GOOGLE_PALY;
using Product = Shop::Product;

constexpr int kGold = lobby::BILLING_TYPE::GOLD, kDiamonds = lobby::BILLING_TYPE::DIAMOND;
constexpr int kNoSuchProduct = 5501, kNoSuchOrder = 5502;
constexpr int kSeeOther = 303, kForbidden = 403, kNotFound = 404;
constexpr std::string_view kOrderPath = "/order/pay/";

constexpr Product kProducts[] = {
    {101, kGold, 15, 20'000, 0},    {102, kGold, 49, 70'000, 5},     {103, kGold, 99, 150'000, 10},
    {104, kGold, 299, 500'000, 15}, {105, kGold, 499, 900'000, 20},  {106, kGold, 999, 2'000'000, 30},
    {201, kDiamonds, 15, 30, 0},    {202, kDiamonds, 29, 60, 0},     {203, kDiamonds, 99, 220, 10},
    {204, kDiamonds, 299, 700, 15}, {205, kDiamonds, 499, 1250, 20}, {206, kDiamonds, 999, 2800, 30}};

const Product* FindProduct(int id) {
  const auto found = std::ranges::find(kProducts, id, &Product::id);
  return found == std::end(kProducts) ? nullptr : found;
}

int PropOf(const Product& product) { return product.type == kGold ? lobby::kGoldProp : lobby::kDiamondProp; }
const char* CurrencyOf(const Product& product) { return product.type == kGold ? "gold" : "diamonds"; }

Bytes Framed(const Value& json) {
  const std::string text = ToJson(json);
  Bytes bytes;
  Append(bytes, static_cast<int32_t>(text.size()));
  Append(bytes, ByteView(ToBytes(text)));
  return bytes;
}

ValueList PacksOf(int type) {
  ValueList packs;
  for (const Product& product : kProducts) {
    if (product.type != type) continue;
    const Value award = ValueMap{{"prop_id", PropOf(product)}, {"prop_num", product.amount}};
    const Value bonus = ValueMap{{"method", int{GCASH}}, {"addition", product.webBonus}};
    packs.push_back(ValueMap{{"product_id", product.id},
                             {"cost", product.cost},
                             {"original_cost", product.cost},
                             {"product_type", type},
                             {"awards", ValueList{award}},
                             {"method_codes", ValueList{int{GOOGLE_PALY}, int{GCASH}}},
                             {"method_with_addition", ValueList{bonus}}});
  }
  return packs;
}

/// Neither text is escaped, so nothing of a request may go into them.
HttpReply Page(std::string_view title, std::string_view body, int status = 200) {
  constexpr char kStyle[] =
      "body{background:#06121e;color:#fff6e0;font:20px sans-serif;text-align:center;margin-top:12vh}"
      "h1{color:#f2c35b}small{color:#9db8c8}form{display:inline}"
      "button{font:inherit;color:#fff;background:#2492ec;border:0;border-radius:10px;padding:12px 28px;margin:8px}";
  return {fmt::format("<!doctype html><meta charset=utf-8><title>{0}</title><style>{1}</style><h1>{0}</h1>{2}"
                      "<p><small>This is a demonstration: no money is taken.</small>",
                      title, kStyle, body),
          status, "text/html"};
}

std::string PostButton(std::string_view query, std::string_view label) {
  return fmt::format("<form method=post action='?{}'><button>{}</button></form>", query, label);
}

}  // namespace

Shop::Shop(Servers& servers) : m_servers(servers) {
  servers.webMessages.On(lobby::QueryStoreConfig::kType, [&servers](const SignedRequest& request) {
    Requester(servers, request);
    return Framed(ValueMap{{"1001", PacksOf(kGold)}, {"1002", PacksOf(kDiamonds)}});
  });
  servers.webMessages.On(lobby::RefuelGenerateOrder::kType, std::bind_front(&Shop::CreateOrder, this));
  servers.webMessages.On(lobby::RefuelQueryOrderStatus::kType, std::bind_front(&Shop::ReportOrder, this));
  servers.web.Route("/order/receipt/google", std::bind_front(&Shop::TakeReceipt, this));
  servers.web.Route("/infull/index", std::bind_front(&Shop::ShowRechargePage, this));
  // On the plain port, as a browser does not trust this run's certificate.
  servers.content.Route(std::string(kOrderPath), std::bind_front(&Shop::ShowOrderPage, this));
}

int64_t Shop::Order::Award() const {
  return int64_t{product->amount} * (100 + (method == GCASH ? product->webBonus : 0)) / 100;
}

std::string Shop::Open(Account& account, const Product& product, int method) {
  return m_orders.emplace(RandomKey(24), Order{&account, &product, method}).first->first;
}

Shop::Order* Shop::Find(const std::string& number, int method) {
  const auto found = m_orders.find(number);
  return found != m_orders.end() && found->second.method == method ? &found->second : nullptr;
}

void Shop::Pay(Order& order) {
  if (order.state != kUnpaid) return;
  order.state = kPaid;
  (order.product->type == kGold ? order.account->coins : order.account->diamonds) += order.Award();
  Log::Info("User {} is credited {} {}", order.account->id, order.Award(), CurrencyOf(*order.product));
}

std::string Shop::PageOf(const std::string& number) const { return m_servers.content.Url(kOrderPath) + number; }

Bytes Shop::CreateOrder(const SignedRequest& request) {
  Account& account = Requester(m_servers, request);
  const auto wanted = request.AsWebMessage<lobby::RefuelGenerateOrder>();
  const Product* product = FindProduct(wanted.id);
  if (!product || (wanted.iType != GCASH && wanted.iType != GOOGLE_PALY)) {
    throw Refusal(kNoSuchProduct, "This pack is not on sale.");
  }
  if (wanted.iType == GCASH && m_faults.orderResult != 0) {
    throw Refusal(m_faults.orderResult, "Web orders are closed at the moment.");
  }
  const std::string number = Open(account, *product, wanted.iType);
  return Framed(ValueMap{{"order_no", number},
                         {"vendor", wanted.iType},
                         {"extra_data", ToJson(ValueMap{{"requestUrl", PageOf(number)}})}});
}

Bytes Shop::ReportOrder(const SignedRequest& request) {
  const Account& account = Requester(m_servers, request);
  const auto asked = request.AsWebMessage<lobby::RefuelQueryOrderStatus>();
  const Order* order = Find(asked.strOrder, asked.iVendor);
  if (!order || order->account != &account) throw Refusal(kNoSuchOrder, "There is no such order.");

  const int32_t state = m_faults.delay ? kUnpaid : order->state;
  Bytes answer;
  Append(answer, state);
  Append(answer, int32_t{state == kPaid});
  if (state == kPaid) {
    const lobby::InfullAward award{PropOf(*order->product), 0, order->product->cost, order->Award()};
    Append(answer, ByteView(XConvert::ToByte(award)));
  }
  Append(answer, int32_t{0});  // The VIP level.
  return answer;
}

HttpReply Shop::TakeReceipt(const HttpRequest& request) {
  if (m_faults.relayStatus != 0) return {"fault", m_faults.relayStatus};
  const std::string number = request.Parameter("orderNo"), data = request.Parameter("purchaseData");
  const std::string signature = SignReceipt(m_servers.options.receiptKey, data);
  if (!SecretsEqual(ToBytes(signature), ToBytes(request.Parameter("dataSignature"))))
    return {"bad signature", kForbidden};
  Order* order = Find(number, GOOGLE_PALY);
  if (!order || ParseJson(data)["orderId"] != Value(number)) return {"no such order", kNotFound};
  Pay(*order);
  return {"ok"};
}

HttpReply Shop::ShowOrderPage(const HttpRequest& request) {
  Order* order = Find(request.path.substr(kOrderPath.size()), GCASH);
  if (!order) return Page("There is no such order", "", kNotFound);
  if (request.method == "POST" && order->state == kUnpaid) {
    if (request.Parameter("answer") == "decline") order->state = kDeclined;
    Pay(*order);
  }
  const std::string goods =
      fmt::format("<p>{} {} for ₱{}<p>", order->Award(), CurrencyOf(*order->product), order->product->cost);
  if (order->state != kUnpaid)
    return Page(order->state == kPaid ? "Paid" : "Declined", goods + "You can return to the game.");
  return Page("Your order", goods + PostButton("answer=pay", "Pay") + PostButton("answer=decline", "Decline"));
}

HttpReply Shop::ShowRechargePage(const HttpRequest& request) {
  Account* account = m_servers.Shared<Accounts>().Find(ParseInt(request.Parameter("gameId")).value_or(0));
  if (!account) return Page("There is no such player", "", kNotFound);
  const Product* chosen = FindProduct(ParseInt(request.Parameter("product")).value_or(0));
  if (chosen && request.method == "POST") {
    return {.status = kSeeOther, .headers = {{"Location", PageOf(Open(*account, *chosen, GCASH))}}};
  }
  const int type = ParseInt(request.Parameter("type")) == kDiamonds ? kDiamonds : kGold;
  std::string buttons;
  for (const Product& product : kProducts) {
    if (product.type != type) continue;
    buttons += PostButton(fmt::format("gameId={}&amp;product={}", account->id, product.id),
                          fmt::format("{} {}<br>₱{}", product.amount, CurrencyOf(product), product.cost));
  }
  return Page(fmt::format("Top up player {}", account->id), buttons);
}

}  // namespace standins

#include "lobby/shop/orders.h"

#include "engine/core/types/json.h"
#include "framework/host/platform_api.h"
#include "lobby/shop/mall_data.h"
#include "lobby/shop/refule_point.h"
#include "ui/windows/messages/ui_mgr.h"

namespace lobby {
namespace {

constexpr int kMostAwards = 256;
constexpr int kShopSource = 11;

WebResult Malformed() { return {kMalformedAnswer, 0, kUnreadableAnswer}; }

/// Nil when the JSON that it reads is broken.
Value ReadOrNil(const std::function<Value()>& read) {
  try {
    return read();
  } catch (const FormatError& error) {
    Log::Error("An order cannot be read: {}", error.what());
    return {};
  }
}

std::optional<RefuelQueryOrderStatusRes> ReadOrderState(ByteReader& stream) {
  using Help = MsgTransferHelp;
  RefuelQueryOrderStatusRes answer{Help::ReadInt(stream)};
  const int32_t count = Help::ReadInt(stream);
  if (count < 0 || count > kMostAwards) return std::nullopt;
  for (int index = 0; index < count; ++index) {
    answer.infullAwardList.push_back(
        {Help::ReadInt(stream), Help::ReadInt(stream), Help::ReadLong(stream), Help::ReadLong(stream)});
  }
  answer.iVipLevel = Help::ReadInt(stream);
  return answer;
}

}  // namespace

HttpHelper& WebChannel() {
  if (!HttpHelper::Ins()) throw Error("The shop needs an HttpHelper in its scene");
  return *HttpHelper::Ins();
}

std::string TextMember(const Value& object, std::string_view key) {
  if (const auto* number = object[key].If<int64_t>()) return std::to_string(*number);
  const auto* text = object[key].If<std::string>();
  return text ? *text : "";
}

int32_t IntMember(const Value& object, std::string_view key) {
  const auto* number = object[key].If<int64_t>();
  return number && std::in_range<int32_t>(*number) ? static_cast<int32_t>(*number) : 0;
}

void CreateOrder(const OrderRequest& request, Owner owner, OrderHandler handler) {
  const RefuelGenerateOrder message{{}, request.productId, request.chargeMethod, request.from, request.extra};
  SendShopMessage(message, std::move(owner), [handler](const WebResult& result, ByteReader* stream) {
    if (result.iResult != 0) return handler(result, {});
    const Value order = ReadOrNil([&] { return MsgTransferHelp::GetJson(*stream); });
    handler(TextMember(order, "order_no").empty() ? Malformed() : result, order);
  });
}

void StartWebOrder(const OrderRequest& request, ValueMap notes, Owner owner,
                   std::function<void(const WebResult&)> done) {
  notes.insert(notes.end(), {{"iSource", kShopSource}, {"product_id", request.productId}});
  CreateOrder(request, std::move(owner), [notes, done](const WebResult& result, const Value& order) {
    if (result.iResult != 0) return done(result);
    const Value extra = ReadOrNil([&] { return ParseJson(TextMember(order, "extra_data")); });
    const auto* page = extra["requestUrl"].If<std::string>();
    if (!page || page->empty()) return done(Malformed());

    ValueMap record = notes;
    std::ranges::copy_if(*order.If<ValueMap>(), std::back_inserter(record), [&](const ValueEntry& entry) {
      return std::ranges::count(notes, entry.key, &ValueEntry::key) == 0;
    });
    MallData::Get().tJumpRefuelInfo = std::move(record);
    PlatformAPI::OpenBrowser(*page);
    done(result);
  });
}

bool IsSentToStore(const WebResult& result) {
  return result.iResult == RefuelGenerateOrder::kUseStore && RefulePoint::IsGPPlatform();
}

void QueryOrder(std::string orderNo, int32_t vendor, Owner owner, OrderStateHandler handler,
                std::function<void()> malformed) {
  SendShopMessage(RefuelQueryOrderStatus{{}, std::move(orderNo), vendor}, std::move(owner),
                  [handler, malformed](const WebResult& result, ByteReader* stream) {
                    if (result.iResult != 0) return handler(result, {});
                    const auto answer = ReadOrderState(*stream);
                    answer ? handler(result, *answer) : malformed();
                  });
}

void ShowNetworkFailed() { ui::UIMgr::Get().ShowCloseMsgBox(kNetworkFailed); }

}  // namespace lobby

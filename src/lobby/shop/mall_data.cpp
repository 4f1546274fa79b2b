/*
 * Turns the server's catalogue answer into packs grouped by currency, and chooses the payment
 * method and bonus for each pack. GetMallConfigInfo stores the new catalogue and then publishes
 * KeyGetMallData, so listeners read fresh packs through GetMallItemsByType and GetMallItemInfo.
 * The bonus tables live apart from the catalogue, keyed by product id, and are built when a
 * product's method is first asked for. The functions that open windows hand over their data in a
 * callback that runs with the loaded window.
 */
#include "lobby/shop/mall_data.h"

#include "framework/host/platform_api.h"
#include "framework/start/g_app_info.h"
#include "framework/timing/event_aggregator.h"
#include "lobby/shop/order_windows.h"
#include "lobby/shop/orders.h"
#include "lobby/shop/refule_point.h"
#include "ui/windows/window_manager.h"

namespace lobby {
namespace {

/// The member's value, or the type's default when it is missing or of another type.
template <class T>
T Optional(const Value& json, std::string_view key) {
  // The map check must come first, as it keeps the lookup from running on a list, a number or nil.
  // A missing member is quietly read as the default; a member of the wrong type is logged as well.
  if (!json.If<ValueMap>() || json[key].IsNil()) return T();
  try {
    return FromValue<T>(json[key]);
  } catch (const TypeError& error) {
    Log::Warning("The catalogue's \"{}\" is read as its default: {}", key, error.what());
    return T();
  }
}

// Anything but a list gives no packs. A bad element is skipped alone, so the packs after it move
// up one index.
std::vector<Pack> ReadPacks(const Value& json) {
  std::vector<Pack> packs;
  if (!json.If<ValueList>()) return packs;
  for (const Value& element : *json.If<ValueList>()) {
    if (element.If<ValueMap>()) {
      packs.push_back(MallItemInfo::Read(element));
    } else {
      Log::Error("A pack of the catalogue is left out: it is no object");
    }
  }
  return packs;
}

// If the stream cannot be parsed, `json` stays nil and the result holds both currencies with empty
// lists. The caller therefore still gets a catalogue, which differs from having had no answer.
MallData::Catalogue ReadCatalogue(ByteReader& stream) {
  Value json;
  try {
    json = MsgTransferHelp::GetJson(stream);
  } catch (const FormatError& error) {
    Log::Error("The catalogue cannot be read: {}", error.what());
  }
  return {{ECurrencyType::Gold, ReadPacks(json["1001"])}, {ECurrencyType::Diamond, ReadPacks(json["1002"])}};
}

}  // namespace

// Does not fail on odd members, since each one goes through Optional. An award that is no object
// still adds an entry, with zeros in it. The order of the awards matters, because Amount reports
// the first one.
Pack MallItemInfo::Read(const Value& json) {
  const auto pack = std::make_shared<MallItemInfo>();
  pack->product_id = Optional<int32_t>(json, "product_id");
  pack->cost = Optional<int32_t>(json, "cost");
  pack->original_cost = Optional<int32_t>(json, "original_cost");
  pack->product_type = Optional<int32_t>(json, "product_type");
  pack->method_codes = Optional<std::vector<int32_t>>(json, "method_codes");
  for (const Value& award : Optional<ValueList>(json, "awards")) {
    pack->awards.push_back({Optional<int32_t>(award, "prop_id"), Optional<int32_t>(award, "prop_num")});
  }
  for (const Value& bonus : Optional<ValueList>(json, "method_with_addition")) {
    pack->method_with_addition.push_back({Optional<int32_t>(bonus, "addition"), Optional<int32_t>(bonus, "method")});
  }
  return pack;
}

// The copy has vectors of its own, so sorting the payment methods of one pack leaves the other
// alone. A new data member has to be added to the tie below, or clones will carry its default.
Pack MallItemInfo::Clone() const {
  const auto copy = std::make_shared<MallItemInfo>();
  const auto members = [](auto& pack) {
    return std::tie(pack.product_id, pack.cost, pack.original_cost, pack.product_type, pack.awards, pack.method_codes,
                    pack.method_with_addition);
  };
  members(*copy) = members(*this);
  return copy;
}

void MallItemInfo::Describe(Type<MallItemInfo>& type) {
  type.Property("product_id", &MallItemInfo::product_id)
      .Property("cost", &MallItemInfo::cost)
      .Property("original_cost", &MallItemInfo::original_cost)
      .Property("product_type", &MallItemInfo::product_type)
      .Property("method_codes", &MallItemInfo::method_codes)
      .Method("Amount", &MallItemInfo::Amount)
      .Method("Clone", &MallItemInfo::Clone);
}

void MallData::GetMallConfigInfo(bool bSilence) {
  const QueryStoreConfig query{{}, {BILLING_TYPE::GOLD, BILLING_TYPE::DIAMOND}};
  SendShopMessage(query, this, [this, bSilence](const WebResult&, ByteReader* stream) {
    if (stream) {
      // Stored before the event goes out, because the mall window reads the catalogue while
      // handling it. Without an answer the previous catalogue stays in place.
      mAllMallItemIOnfo = ReadCatalogue(*stream);
      EventAggregator::Get().Publish(EventKeys::KeyGetMallData);
    } else if (!bSilence) {
      ShowNetworkFailed();
    }
  });
}

// The vector is a copy but the packs in it are shared, so a change to a pack shows up everywhere
// it is held.
std::vector<Pack> MallData::GetMallItemsByType(ECurrencyType currency) const {
  return mAllMallItemIOnfo && mAllMallItemIOnfo->contains(currency) ? mAllMallItemIOnfo->at(currency)
                                                                    : std::vector<Pack>();
}

// Indexes past the end are expected: with 5 packs in rows of three, the last cell asks for index
// 5, gets null and hides itself.
Pack MallData::GetMallItemInfo(ECurrencyType currency, int itemIndex) const {
  const std::vector<Pack> packs = GetMallItemsByType(currency);
  return itemIndex >= 0 && itemIndex < std::ssize(packs) ? packs[itemIndex] : nullptr;
}

// GCASH is the answer for whatever is neither an iPhone nor an Android device on the GP platform,
// Windows included.
int32_t MallData::GetPlatformChargeType() const {
  if (PlatformAPI::isIphone()) return APPLE_STORE;
  return PlatformAPI::isAndroid() && RefulePoint::IsGPPlatform() ? GOOGLE_PALY : GCASH;
}

// A bonus counts only if its method is among the pack's codes; the other codes stay at 0 percent.
// Codes 5, 3 and 8 with 10 percent on 8 are sorted to 8, 3, 5, as equal bonuses fall back to the
// lower code.
void MallData::InitProductChargeMethodByProductInfo(MallItemInfo& item) {
  std::map<int32_t, ChargeAdditionRate> table;
  for (const int32_t code : item.method_codes) table[code] = {code, 0};
  for (const auto& [addition, method] : item.method_with_addition) {
    if (table.contains(method)) table[method].iAdditionRate = addition;
  }
  // Widened before the sign is turned, since the lowest int32_t has no positive counterpart in 32
  // bits.
  std::ranges::sort(item.method_codes, {},
                    [&](int32_t code) { return std::pair(-int64_t{table[code].iAdditionRate}, code); });
  // Moved only after the sort, which still reads the table.
  mProductChargeMethod[item.product_id] = std::move(table);
}

ChargeAdditionRate MallData::GetProductChargeMethod(MallItemInfo& item, bool bGWCharge) {
  if (!mProductChargeMethod.contains(item.product_id)) InitProductChargeMethodByProductInfo(item);
  const auto& table = mProductChargeMethod[item.product_id];
  const ChargeAdditionRate fallback{GetPlatformChargeType(), 0};
  // Outside Android and Windows the pack's own methods and bonuses play no part.
  if (!PlatformAPI::isAndroid() && !PlatformAPI::IsWindows()) return fallback;

  // A later catalogue may have given the product methods that its table lacks.
  const auto entry = [&](int32_t code) { return table.contains(code) ? table.at(code) : ChargeAdditionRate{code, 0}; };
  const std::vector<int32_t>& codes = item.method_codes;
  // The store's own route. If a pack offers GOOGLE_PALY at 0 percent and GCASH at 10, this returns
  // GOOGLE_PALY with 0, while the same call with `bGWCharge` goes on to GCASH with 10.
  if (!bGWCharge && !g_app_info::Get().bGCRefueled && RefulePoint::IsGPPlatform()) {
    return std::ranges::count(codes, GOOGLE_PALY) > 0 ? entry(GOOGLE_PALY) : fallback;
  }
  // GCASH wins here even if another method has a higher bonus. Without it, the first listed method
  // that differs from the platform's own is taken.
  if (table.contains(GCASH)) return entry(GCASH);
  const auto other = std::ranges::find_if(codes, [&](int32_t code) { return code != fallback.iChargeType; });
  return other == codes.end() ? fallback : entry(*other);
}

// The source stays set after the window closes, and orders carry it until the next call changes
// it.
void MallData::ShowMallWindow(std::string strFrom) {
  mStrFrom = std::move(strFrom);
  ui::WindowManager::Get()->ShowWindowAsync(kMallWindow);
}

bool MallData::IsMallActive() const { return ui::WindowManager::Get()->IsActiveWindow(kMallWindow); }

// Both arguments are captured by value, because the callback may run after the caller has
// returned.
void MallData::ShowOrderDetailsWindow(Value parameters, std::function<void()> useStore) {
  ui::WindowManager::Get()->ShowWindowAsync(kDetailsWindow, [parameters, useStore](Ref<ui::BaseWindow> window) {
    window.As<OrderDetails>()->SetData(parameters, useStore);
  });
}

void MallData::ShowOrderPromptWindow() {
  // The record is dropped before the window has loaded, hence the copy.
  ui::WindowManager::Get()->ShowWindowAsync(kPromptWindow, [order = tJumpRefuelInfo](Ref<ui::BaseWindow> window) {
    window.As<OrderPrompt>()->SetData(order);
  });
}

void MallData::Describe(Type<MallData>& type) {
  type.Static("Get", &Get)
      .Field("mStrFrom", &MallData::mStrFrom)
      .Method("GetMallConfigInfo", &MallData::GetMallConfigInfo)
      .Method("GetMallItemsByType", &MallData::GetMallItemsByType)
      .Method("GetMallItemInfo", &MallData::GetMallItemInfo)
      .Method("SetCurrencyType", &MallData::SetCurrencyType)
      .Method("GetCurrencyType", &MallData::GetCurrencyType)
      .Method("GetProductAddAddtionRate", &MallData::GetProductAddAddtionRate)
      .Method("ShowMallWindow", &MallData::ShowMallWindow)
      .Method("IsMallActive", &MallData::IsMallActive);
}

}  // namespace lobby

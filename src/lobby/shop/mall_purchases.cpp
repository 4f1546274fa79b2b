// MallWindow's purchase routes: the web order, the store purchase and the official page.
#include "framework/common/common_method.h"
#include "framework/host/platform_api.h"
#include "framework/state/globe_data.h"
#include "framework/timing/event_aggregator.h"
#include "lobby/shop/mall_window.h"
#include "lobby/shop/refuel_adapter.h"
#include "lobby/shop/refule_point.h"
#include "ui/windows/messages/ui_mgr.h"

namespace lobby {
namespace {

using ui::UIMgr;

constexpr int kOpenInBrowser = 3;
// Bonuses below this are written out in full, larger ones in the short form.
constexpr int64_t kLeastShortBonus = 1'000'000;

/// "150K + 15,000 Gold".
std::string DetailText(const MallItemInfo& pack, int bonusPercent) {
  const std::string amount = CommonMethod::MoneyString(pack.Amount(), 0);
  const char* name = pack.IsDiamonds() ? "Diamond" : "Gold";
  if (bonusPercent <= 0) return fmt::format("{} {}", amount, name);
  // Multiplied in 64 bits, since 50,000,000 at 50 percent passes 2.5 billion before the division.
  // Fractions are cut off: 199 at 1 percent gives 1. With 150,000 and 10 percent the bonus is
  // 15,000.
  const int64_t bonus = int64_t{pack.Amount()} * bonusPercent / 100;
  return fmt::format("{} + {} {}", amount, CommonMethod::MoneyString(bonus, bonus < kLeastShortBonus ? 1 : 0), name);
}

void OfferAnotherWay(std::function<void()> confirm) {
  UIMgr::Get().ShowMsgBox("Failed to recharge, try another way to recharge?", nullptr, std::move(confirm));
}

/// Both buttons of the box call `close`.
void AnnounceCredit(const RefuelQueryOrderStatusRes* answer, const std::function<void()>& close) {
  // Without an answer or a currency award no box appears, so `close` is not called either.
  const InfullAward* award = answer ? answer->FirstCurrency() : nullptr;
  if (!award) return;
  EventAggregator::Get().PublishPropChange({award->propId, award->propNum});
  UIMgr::Get().ShowCloseMsgBox(award->propId == kDiamondProp
                                   ? fmt::format("Successfully add {} diamonds.", award->propNum)
                                   : fmt::format("Successfully add {} golds.", award->propNum),
                               close, close);
  // Follows the prop change, because the mall window responds by reading both balances again.
  EventAggregator::Get().Publish(EventKeys::KeyUpdatePropDisplay);
}

}  // namespace

// For callbacks that a box or another window may run much later. The window is checked at the time
// of the call, so an action that uses `this` is dropped once the window is gone.
std::function<void()> MallWindow::WhileAlive(std::function<void()> action) {
  return [self = Ref<MallWindow>(this), action = std::move(action)] {
    if (self) action();
  };
}

// Picks the route by the pack's method. Anything but GOOGLE_PALY, and everything on Windows,
// becomes a web order, either through the details window or directly. GOOGLE_PALY goes to the
// store on the GP platform and to the official page elsewhere. A null pack is ignored.
void MallWindow::StartCharge(const Pack& pack, bool bOpenGCDetail) {
  if (!pack) return;
  if (MallData::Get().GetProductChargeMethod(*pack, false).iChargeType != GOOGLE_PALY || PlatformAPI::IsWindows()) {
    bOpenGCDetail ? OpenGCDetail(pack) : StartGC(pack, true);
  } else {
    RefulePoint::IsGPPlatform() ? StartGP(pack, true) : JumpOfficial(pack->IsDiamonds());
  }
}

void MallWindow::OpenGCDetail(const Pack& pack) {
  MallData& mall = MallData::Get();
  // Asks with the web preferred, unlike StartCharge, because the details window always offers
  // GCASH. The bonus shown is thus the web's even where the store would be the first choice.
  const int bonusPercent = mall.GetProductChargeMethod(*pack, true).iAdditionRate;
  mall.ShowOrderDetailsWindow(ValueMap{{"detail", DetailText(*pack, bonusPercent)},
                                       {"price", "₱" + CommonMethod::MoneyString(pack->cost, 1)},
                                       {"product_id", pack->product_id},
                                       {"product_type", pack->product_type},
                                       {"charge_method", int{GCASH}},
                                       {"addition_rate", bonusPercent},
                                       {"from", mall.mStrFrom},
                                       {"open_type", kOpenInBrowser}},
                              WhileAlive([this, pack] { StartGP(pack, false); }));
}

// `bContinueGuide` allows one further route after a failure. The follow-up calls pass false, so a
// player is not led round in circles between web and store. A failed request shows the network box
// in either case.
void MallWindow::StartGC(const Pack& pack, bool bContinueGuide) {
  MallData& mall = MallData::Get();
  ValueMap notes{{"product_type", pack->product_type},
                 {"iOpenType", kOpenInBrowser},
                 {"iAdditionRate", mall.GetProductAddAddtionRate(*pack)}};
  // The lambda holds its own reference to the pack, which therefore survives a catalogue refresh
  // while the order is under way.
  StartWebOrder({pack->product_id, GCASH, mall.mStrFrom}, std::move(notes), this, [=, this](const WebResult& result) {
    if (result.iResult == WebResult::kRequestFailed) return ShowNetworkFailed();
    if (result.iResult == 0 || !bContinueGuide) return;
    if (IsSentToStore(result)) return StartGP(pack, false);
    OfferAnotherWay(WhileAlive([this, pack] { JumpOfficial(pack->IsDiamonds()); }));
  });
}

// Coming back to the foreground with a web order on record opens the prompt for it. The record is
// then cleared, so the same order is not asked about at the next return. Going to the background
// changes nothing.
void MallWindow::OnEventSwitchGround(bool bForeground) {
  Log::Info("MallWindow OnEventSwitchGround: {}", bForeground);
  if (!bForeground) return;
  MallData& mall = MallData::Get();
  if (!mall.tJumpRefuelInfo["order_no"].IsNil()) mall.ShowOrderPromptWindow();
  mall.tJumpRefuelInfo = nullptr;
}

void MallWindow::StartGP(const Pack& pack, bool bContinueGuide) {
  // The store's product is found by type and price, not by product id. If there is none, the
  // purchase ends here with a log entry.
  const std::optional<std::string> product = RefulePoint::StoreProduct(pack->product_type, pack->cost);
  if (!product) return Log::Error("StartGP refule point error! cost={} product_type{}", pack->cost, pack->product_type);
  RefuelAdapter::Get()->StartRefuel(
      {pack->product_id, MallData::Get().mStrFrom, GOOGLE_PALY, *product},
      [self = Ref<MallWindow>(this), pack, bContinueGuide](int result, const std::string& error, const auto* answer) {
        if (self) return self->OnRefuelAdapterCallBack(pack, bContinueGuide, result, error, answer);
        // The purchase has outlived the window, and the player must still learn how it ended.
        UIMgr::Get().CloseTips();
        // There is no window left to close, hence the null callback, and no other route is offered
        // after a failure.
        result == RefuelAdapter::kCredited ? AnnounceCredit(answer, nullptr) : UIMgr::Get().ShowMsgBox(error);
      });
}

// Closes the waiting tip before any box is shown. A failure either shows the error or, with
// `bContinueGuide`, offers DoOtherRecharge. After a credit, the buttons of the success box also
// close the mall.
void MallWindow::OnRefuelAdapterCallBack(const Pack& pack, bool bContinueGuide, int iRt, const std::string& strError,
                                         const RefuelQueryOrderStatusRes* answer) {
  UIMgr::Get().CloseTips();
  Log::Info("OnRefuelAdapterCallBack iRt = {}", iRt);
  if (iRt != RefuelAdapter::kCredited) {
    if (!bContinueGuide) return UIMgr::Get().ShowMsgBox(strError);
    return OfferAnotherWay(WhileAlive([this, pack] { DoOtherRecharge(pack); }));
  }
  AnnounceCredit(answer, WhileAlive([this] { BtnClose(); }));
}

// Gold and diamonds can be bought on the official page; other product types get a web order, which
// offers nothing more if it fails.
void MallWindow::DoOtherRecharge(const Pack& pack) {
  const bool isCurrency = pack->IsDiamonds() || pack->product_type == BILLING_TYPE::GOLD;
  isCurrency ? JumpOfficial(pack->IsDiamonds()) : StartGC(pack, false);
}

void MallWindow::JumpOfficial(bool bDiamond) {
  // Cleared before the browser opens. Otherwise the return to the game would bring up the prompt
  // for an earlier web order.
  MallData::Get().tJumpRefuelInfo = nullptr;
  PlatformAPI::OpenBrowser(fmt::format("{}?gameId={}{}", Server::web_infull_url(),
                                       GlobeData::GetInstance().GetOrbelUserLoginData().iUserID,
                                       bDiamond ? "&type=1002" : ""));
}

}  // namespace lobby

/*
 * Runs the mall window from showing to hiding: its subscriptions, tabs, list and balances. Showing
 * it requests the catalogue and selects a tab, and the answer arrives as KeyGetMallData, which
 * leads to ReFreshPanel. The chosen currency is kept in MallData, where the list's cells read it
 * too. InitEvent and RemoveEvent form a pair, so whatever one adds the other must take away.
 */
#include "lobby/shop/mall_window.h"

#include "framework/common/common_method.h"
#include "framework/start/g_app_info.h"
#include "framework/timing/event_aggregator.h"

namespace lobby {
namespace {

constexpr float kRefreshSeconds = 600;

}  // namespace

void MallWindow::OnFirstFrame() {
  BaseWindow::OnFirstFrame();
  // OnShow does nothing until this is set, which keeps it from using a list that is not
  // initialised. The call below makes up for a show that came too early.
  mIsStart = true;
  tressa->CheckInit();
  OnShow();
}

void MallWindow::OnShow() {
  if (!mIsStart) return;
  BaseWindow::OnShow();
  MallData::Get().GetMallConfigInfo(false);
  // A window that is shown while it is showing must not hear each tap twice.
  RemoveEvent();
  InitEvent();
  OnEventUpdateGoldDiamond();
  // OnDisable resets the selection to None, so it is raised to at least the gold tab before it
  // serves as an index.
  ShowType(static_cast<int>(std::max(mSelectCurrency, ECurrencyToggleType::Gold)));
}

void MallWindow::OnDisable() {
  BaseWindow::OnDisable();
  mSelectCurrency = ECurrencyToggleType::None;
  RemoveEvent();
}

void MallWindow::OnDestroy() {
  RemoveEvent();
  BaseWindow::OnDestroy();
}

// The wait sign put up here is taken down by ReFreshPanel, once there is a catalogue.
void MallWindow::InitEvent() {
  ShowWait();
  toggleArr.at(0)->AddValueChangeEvent<bool>(EventKeys::KeyOnMallGoldSelect, this, [this](bool on) { ChooseGold(on); });
  toggleArr.at(1)->AddValueChangeEvent<bool>(EventKeys::KeyOnMallDiamondSelect, this,
                                             [this](bool on) { ChooseDiamond(on); });
  EventAggregator& bus = EventAggregator::Get();
  bus.Subscrible(EventKeys::KeyGetMallData, this, [this] { ReFreshPanel(); });
  bus.Subscrible<Pack>(EventKeys::KeyOnMallBuyItem, this, [this](const Pack& pack) { OnBuyItem(pack); });
  bus.Subscrible<bool>(EventKeys::KeySwitchGround, this, [this](bool focused) { OnEventSwitchGround(focused); });
  bus.Subscrible(EventKeys::KeyUpdatePropDisplay, this, [this] { OnEventUpdateGoldDiamond(); });
  // At a clock scale of 2 the interval is 1200. The scale is read once, so a later change does not
  // alter a timer that is running.
  const float interval = kRefreshSeconds * Clock::Scale();
  m_refreshing = CallRepeating(interval, interval, [this] { OnTimeGetConfig(); });
}

// Runs before each InitEvent as well as on disabling and destruction, so it must do no harm when
// nothing is subscribed. The tabs are checked because they may be gone by then. Each event type
// has to match the one used in InitEvent.
void MallWindow::RemoveEvent() {
  if (toggleArr.at(0)) toggleArr[0]->RemoveValueChangeEvent<bool>(EventKeys::KeyOnMallGoldSelect, this);
  if (toggleArr.at(1)) toggleArr[1]->RemoveValueChangeEvent<bool>(EventKeys::KeyOnMallDiamondSelect, this);
  EventAggregator& bus = EventAggregator::Get();
  bus.UnSubscrible(EventKeys::KeyGetMallData, this);
  bus.UnSubscrible<Pack>(EventKeys::KeyOnMallBuyItem, this);
  bus.UnSubscrible<bool>(EventKeys::KeySwitchGround, this);
  bus.UnSubscrible(EventKeys::KeyUpdatePropDisplay, this);
  m_refreshing.Stop();
}

void MallWindow::ShowType(int tab) {
  // The group keeps its one tab on, so a tab that is already chosen announces itself again.
  const Ref<ui::UIToggle> chosen = toggleArr.at(tab);
  chosen->IsOn() ? chosen->OnToggleValueChanged(true) : chosen->Select();
}

// A tab being switched off is ignored. The currency is set before the refresh, which counts that
// currency's packs.
void MallWindow::Choose(ECurrencyType currency, bool on) {
  if (!on) return;
  tressa->GetObject().SetActive(true);
  MallData::Get().SetCurrencyType(currency);
  ReFreshPanel();
}

void MallWindow::ReFreshPanel() {
  const MallData& mall = MallData::Get();
  // Before the first answer the wait sign stays up. An empty catalogue passes this check and gives
  // a list of no rows.
  if (!mall.GetAllMallItemInfo() || !tressa) return;
  const auto packs = static_cast<int>(mall.GetMallItemsByType(mall.GetCurrencyType()).size());
  // Rounds up, so 7 packs make (7 + 2) / 3 = 3 rows and 0 packs make none.
  const int rows = (packs + MallOneRow::kCells - 1) / MallOneRow::kCells;
  tressa->SetCount(rows, false, true);
  if (rows > 0) StartRoutine(ScrollTo(rows - 1));
  HideWait();
}

Routine MallWindow::ScrollTo(int row) {
  co_await EndOfFrame();
  // Checked again, since another refresh may have shortened the list during the wait: row 3 is
  // dropped if only 2 rows remain.
  if (row < tressa->RowCount()) tressa->JumpTo({row});
}

void MallWindow::OnEventUpdateGoldDiamond() {
  OnRefreshJQ(g_app_info::Get().iGoldNum);
  OnRefreshDiamond(g_app_info::Get().iDiamondNum);
}

void MallWindow::OnRefreshJQ(int64_t gold) {
  if (goldNum) goldNum->SetText(CommonMethod::MoneyString(gold, 0));
}

void MallWindow::OnRefreshDiamond(int32_t diamonds) {
  if (diamondNum) diamondNum->SetText(CommonMethod::MoneyString(diamonds, 0));
}

// Also called from the success box after a purchase, so KeyCloseMall is published on that path
// too.
void MallWindow::BtnClose() {
  Hide();
  EventAggregator::Get().Publish(EventKeys::KeyCloseMall);
}

void MallWindow::Describe(Type<MallWindow>& type) {
  using Self = MallWindow;
  type.Base<BaseWindow>()
      .Field("tressa", &Self::tressa)
      .Field("goldNum", &Self::goldNum)
      .Field("diamondNum", &Self::diamondNum)
      .Field("toggleArr", &Self::toggleArr)
      .Method("SetToggleType", &Self::SetToggleType)
      .Method("ShowType", &Self::ShowType)
      .Method("OnRefreshJQ", &Self::OnRefreshJQ)
      .Method("OnRefreshDiamond", &Self::OnRefreshDiamond)
      .Method("StartCharge", &Self::StartCharge)
      .Method("JumpOfficial", &Self::JumpOfficial)
      .Method("BtnClose", &Self::BtnClose);
}

}  // namespace lobby

// The shop's window: it lists the packs of one currency, and leads a tapped one down its purchase route.
#pragma once

#include "lobby/shop/mall_list.h"
#include "ui/widgets/controls/toggles.h"
#include "ui/windows/base_window.h"

namespace lobby {

enum class ECurrencyToggleType { None = -1, Gold, Diamond };

class MallWindow : public ui::BaseWindow {
 public:
  Ref<MyInfinityScrollView> tressa;
  Ref<Text> goldNum, diamondNum;
  std::vector<Ref<ui::UIToggle>> toggleArr;  ///< By ECurrencyToggleType.

  void OnShow() override;
  void BtnClose();
  /// The tab of the next show, which is otherwise Gold.
  void SetToggleType(ECurrencyToggleType tab) { mSelectCurrency = tab; }
  void ShowType(int tab);
  void ChooseGold(bool on) { Choose(ECurrencyType::Gold, on); }
  void ChooseDiamond(bool on) { Choose(ECurrencyType::Diamond, on); }
  void ReFreshPanel();

  void OnEventUpdateGoldDiamond();
  void OnRefreshJQ(int64_t gold);
  void OnRefreshDiamond(int32_t diamonds);

  // Purchases, in mall_purchases.cpp. With `bContinueGuide` a failure offers another route.
  void OnBuyItem(const Pack& pack) { StartCharge(pack, true); }
  void StartCharge(const Pack& pack, bool bOpenGCDetail);
  void OpenGCDetail(const Pack& pack);
  /// A web order without the details window.
  void StartGC(const Pack& pack, bool bContinueGuide);
  /// A store purchase.
  void StartGP(const Pack& pack, bool bContinueGuide);
  void JumpOfficial(bool bDiamond);
  void DoOtherRecharge(const Pack& pack);
  void OnRefuelAdapterCallBack(const Pack& pack, bool bContinueGuide, int iRt, const std::string& strError,
                               const RefuelQueryOrderStatusRes* answer);
  void OnEventSwitchGround(bool bForeground);

  static void Describe(Type<MallWindow>& type);

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitEvent();
  void RemoveEvent();
  void OnTimeGetConfig() { MallData::Get().GetMallConfigInfo(true); }
  void Choose(ECurrencyType currency, bool on);
  Routine ScrollTo(int row);
  /// An action for a box or another window, which may outlive this one.
  std::function<void()> WhileAlive(std::function<void()> action);

  ECurrencyToggleType mSelectCurrency = ECurrencyToggleType::Gold;
  bool mIsStart = false;
  Job m_refreshing;
};

}  // namespace lobby

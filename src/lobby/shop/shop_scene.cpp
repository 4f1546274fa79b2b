#include "lobby/shop/shop_scene.h"

#include "framework/config/agent_profiles.h"
#include "framework/host/json_record.h"
#include "framework/host/platform_api.h"
#include "framework/start/g_app_info.h"
#include "framework/state/globe_data.h"
#include "lobby/shop/mall_window.h"
#include "lobby/shop/order_windows.h"
#include "lobby/shop/refuel_adapter.h"

namespace lobby {
namespace {

/// The balances have 32 bits, and amounts 64.
int32_t Capped(int64_t amount) { return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX)); }

}  // namespace

void ShopScene::OnFirstFrame() {
  EventAggregator::Get().SubscriblePropChange(this, [this](const PropChange& change) { Credit(change); });
  PlatformAPI::SetCallBack(GetObject().Name(), "CallBackOrbelMessage");
}

void ShopScene::CallBackOrbelMessage(const std::string& startRecord) {
  const auto record = ReadJsonRecord<OrbelUserLoginDataDef>(startRecord);
  GlobeData::GetInstance().SetOrbelUserLoginData(record);
  AgentProfiles::SetAgentConfig(record);
  Server::Init();
  g_app_info& info = g_app_info::Get();
  info.iUserID = record.iUserID;
  info.iGoldNum = Capped(record.liMoney);
  info.iDiamondNum = record.iGemValue;
  BalancesChanged.Raise();
}

void ShopScene::Credit(const PropChange& change) {
  int32_t& balance = change.propId == kDiamondProp ? g_app_info::Get().iDiamondNum : g_app_info::Get().iGoldNum;
  balance = Capped(int64_t{balance} + Capped(change.addNum));
  BalancesChanged.Raise();
}

void ShopScene::Describe(Type<ShopScene>& type) {
  type.Base<Component>()
      .StaticProperty("gold", [] { return g_app_info::Get().iGoldNum; })
      .StaticProperty("diamonds", [] { return g_app_info::Get().iDiamondNum; })
      .Event("balancesChanged", &ShopScene::BalancesChanged)
      .Method("CallBackOrbelMessage", &ShopScene::CallBackOrbelMessage);
}

void RegisterShopTypes() {
  RegisterEnum<ECurrencyType>("ECurrencyType", {{"Gold", ECurrencyType::Gold}, {"Diamond", ECurrencyType::Diamond}});
  using enum ECurrencyToggleType;
  RegisterEnum<ECurrencyToggleType>("ECurrencyToggleType", {{"None", None}, {"Gold", Gold}, {"Diamond", Diamond}});
  Register<MallItemInfo>("MallItemInfo");
  Register<MallData>("MallData");
  RegisterDerived<MyInfinityScrollView, ui::InfinityScrollView>("MyInfinityScrollView");
  Register<MyUpdateViewsHolder>("MyUpdateViewsHolder");
  Register<MallListItem>("MallListItem");
  Register<MallOneRow>("MallOneRow");
  Register<MallWindow>("MallWindow");
  Register<OrderDetails>("OrderDetails");
  Register<OrderPrompt>("OrderPrompt");
  Register<RefuelAdapter>("RefuelAdapter");
  Register<ShopScene>("ShopScene");
}

}  // namespace lobby

// What a scene that has nothing but the shop needs from the host: the player, the agent and the balances.
#pragma once

#include "framework/timing/event_aggregator.h"
#include "lobby/prelude.h"

namespace lobby {

/// Takes the start record, and from then on adds each credit to the balances of g_app_info.
class ShopScene : public Component {
 public:
  Event<> BalancesChanged;

  void CallBackOrbelMessage(const std::string& startRecord);

  static void Describe(Type<ShopScene>& type);

 private:
  void OnFirstFrame() override;
  void Credit(const PropChange& change);
};

void RegisterShopTypes();

}  // namespace lobby

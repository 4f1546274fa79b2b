// Which copies of the app sell through the store, and the store's product for each price.
#pragma once

#include "lobby/prelude.h"

namespace lobby {

struct RefulePoint {
  static constexpr int kStoreAgents[] = {110'000, 410'000};
  /// The deployment setting with the host app's package id, with which every store product id begins.
  static constexpr std::string_view kPackageIdSetting = "shop.packageId";

  static bool IsGPPlatform();
  /// None for a type or a price that the store does not sell.
  static std::optional<std::string> StoreProduct(int32_t productType, int32_t cost);
};

}  // namespace lobby

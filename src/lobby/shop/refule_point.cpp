#include "lobby/shop/refule_point.h"

#include "engine/io/deployment.h"
#include "framework/config/agent_profiles.h"
#include "lobby/shop/shop_messages.h"

namespace lobby {
namespace {

struct PricePoint {
  int32_t cost;
  std::string_view suffix;
};

constexpr PricePoint GOLD_REFULE_POINT[] = {{5, "jb.gold0016"},  {10, "jb.gold0024"},  {15, "jb.gold001"},
                                            {20, "jb.gold0028"}, {29, "jb.gold002"},   {49, "jb.gold0025"},
                                            {99, "jb.gold003"},  {149, "jb.gold0026"}, {199, "jb.gold0027"},
                                            {299, "jb.gold004"}, {499, "jb.gold005"},  {999, "jb.gold006"}};
constexpr PricePoint DIAMOND_REFULE_POINT[] = {{15, "jb.gold0017"},  {29, "jb.gold0018"},  {99, "jb.gold0019"},
                                               {299, "jb.gold0020"}, {499, "jb.gold0021"}, {999, "jb.gold0022"}};

}  // namespace

bool RefulePoint::IsGPPlatform() { return std::ranges::count(kStoreAgents, AgentProfiles::GetAgentID()) > 0; }

std::optional<std::string> RefulePoint::StoreProduct(int32_t productType, int32_t cost) {
  std::span<const PricePoint> points;
  if (productType == BILLING_TYPE::GOLD) points = GOLD_REFULE_POINT;
  if (productType == BILLING_TYPE::DIAMOND) points = DIAMOND_REFULE_POINT;
  const auto point = std::ranges::find(points, cost, &PricePoint::cost);
  if (point == points.end()) return std::nullopt;
  return fmt::format("{}.{}", Deployment::Get(kPackageIdSetting), point->suffix);
}

}  // namespace lobby

/*
 * Puts the active scene's table, parameters and player into the per-scene maps that the getters
 * read, and exposes those getters to the type registry.
 */
#include "framework/models/gd_util.h"

namespace framework {

void GdUtil::SetPlayer(std::shared_ptr<FactoryPlayerNode> player) {
  Self().PlayerNodeDictionary[Scenes::ActiveName()] = std::move(player);
}

void GdUtil::Store(std::shared_ptr<FactoryTableItem> table, std::shared_ptr<FactoryGlobalParams> params,
                   std::shared_ptr<FactoryPlayerNode> player) {
  const std::string& scene = Scenes::ActiveName();
  Self().TableItemDictionary[scene] = std::move(table);
  Self().GlobalParamsDictionary[scene] = std::move(params);
  SetPlayer(std::move(player));
  // Set only now, after Init has built all three models: Create hands this name to SyncData, so
  // until here it must name the scene stored before.
  Self()._lastSceneName = scene;
}

void GdUtil::Describe(Type<GdUtil>& type) {
  type.StaticProperty("TableItem", GetTableItem<FactoryTableItem>)
      .StaticProperty("Player", GetPlayer<FactoryPlayerNode>, SetPlayer)
      .StaticProperty("GlobalParams", GetGlobalParams<FactoryGlobalParams>)
      .Static("GetPlay", GetPlay<>);
}

}  // namespace framework

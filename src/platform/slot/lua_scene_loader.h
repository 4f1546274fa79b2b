// Starts a scene whose logic is scripts: it loads the game's "_lua" labels, and then switches the level on.
#pragma once

#include "engine/assets/loads.h"
#include "platform/prelude.h"

namespace platform::slot {

/// A script that fails is logged and left out. A label that fails leaves the level off.
class LuaSceneLoader : public Component {
 public:
  static void Describe(Type<LuaSceneLoader>& type);

  /// The end of one label's load: `assets` as the load gives them, `iTotalNum` of which were announced one by one as
  /// they arrived. The label counts as finished unless fewer were handled than announced.
  void FinishLabel(const std::vector<LoadedAsset>& assets, size_t iTotalNum);

 private:
  void OnFirstFrame() override;
  void DelayStartLoad();
  Routine LoadLabel(std::string label);
  void Keep(const LoadedAsset& asset);
  void EnableLevelStarter() { levelStarter->SetActive(true); }

  Ref<SceneObject> levelStarter;
  int iLabelNum = 0;
  int iFinishLabelNum = 0;
  std::vector<std::shared_ptr<Object>> resCache;
};

}  // namespace platform::slot

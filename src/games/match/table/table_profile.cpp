/*
 * Clones a loaded template under the given parent, then names the copy and shows it, even if the
 * template is hidden.
 */
#include "games/match/table/table_profile.h"

#include "framework/resources/asset_util.h"

namespace games::match {

Ref<SceneObject> CopyLoaded(const std::string& key, SceneObject& parent, std::string name) {
  const Ref<SceneObject> copy = AssetsHelper::Get<SceneObject>(key)->Clone(&parent);
  copy->SetName(std::move(name));
  copy->SetActive(true);
  return copy;
}

}  // namespace games::match

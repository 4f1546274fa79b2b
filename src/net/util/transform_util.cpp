/*
 * Looks up scene objects by path and moves them under new parents.
 */
#include "net/util/transform_util.h"

namespace net {

Ref<SceneObject> TransformUtil::getChildObj(const Ref<SceneObject>& parent, std::string_view path) {
  if (path.empty()) return parent;
  const Ref<SceneObject> child = parent->Find(path);
  if (!child) Log::Error("{} has no child named {}", parent->Name(), path);
  return child;
}

void TransformUtil::setChildParent(const Ref<SceneObject>& parent, const Ref<SceneObject>& object,
                                   bool worldPositionStays) {
  if (!object) return;
  object->SetActive(true);
  object->SetParent(parent, worldPositionStays ? Keep::World : Keep::Local);
  // Set after SetParent, so that both values are relative to the new parent. The rotation is not
  // reset here.
  object->SetLocalPosition(Vec3(0));
  object->SetLocalScale(Vec3(1));
}

}  // namespace net

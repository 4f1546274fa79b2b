// Finding a child by its path, with one error in the log when it is missing.
#pragma once

#include "net/prelude.h"

namespace net {

class TransformUtil {
 public:
  /// An empty path is the parent itself.
  static Ref<SceneObject> getChildObj(const Ref<SceneObject>& parent, std::string_view path);

  /// A scene object carries its own pose, so these find the same thing.
  static Ref<SceneObject> getChildTrans(const Ref<SceneObject>& parent, std::string_view path) {
    return getChildObj(parent, path);
  }
  static Ref<SceneObject> getChildTrans(const Ref<Component>& parent, std::string_view path) {
    return getChildObj(&parent->GetObject(), path);
  }

  /// A child without the component is not logged.
  template <class T>
  static Ref<T> getComponent(const Ref<SceneObject>& parent, std::string_view path) {
    const Ref<SceneObject> child = getChildObj(parent, path);
    return child ? child->Get<T>() : nullptr;
  }

  /// Activates the object and puts it at its new parent's origin, at scale 1. An empty handle is ignored.
  static void setChildParent(const Ref<SceneObject>& parent, const Ref<SceneObject>& object,
                             bool worldPositionStays = false);
};

}  // namespace net

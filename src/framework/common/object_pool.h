// Scene objects that are put aside by key and used again.
#pragma once

#include <deque>

#include "framework/prelude.h"

namespace framework {

/// It survives scene changes, and so do the objects in it. A pooled object comes back as it was left: hidden, and under
/// the pool's object.
class GameObjectPoolContain : public Component {
 public:
  static Ref<GameObjectPoolContain> GetInstance();

  /// The oldest pooled object of that key (with `bFind`), or else a copy of the cached asset.
  Ref<SceneObject> GetGameObject(int type, const std::string& key, bool bFind = true);
  /// The same, or else a copy of `obj`.
  Ref<SceneObject> GetGameObject(const std::string& key, Ref<SceneObject> obj, bool bFind = true);
  void ReturnGameObject(const std::string& key, Ref<SceneObject> go, bool isHide = true);
  /// Destroys the pooled objects of that key.
  void DestroyGameObject(const std::string& key);

  static void Describe(Type<GameObjectPoolContain>& type);

 protected:
  /// A template or an object to copy; empty when the key names none.
  virtual Ref<Object> FindOriginal(int type, const std::string& key);

 private:
  Ref<SceneObject> TakeOldest(const std::string& key);

  std::map<std::string, std::deque<Ref<SceneObject>>> m_dicGOPool;
};

}  // namespace framework

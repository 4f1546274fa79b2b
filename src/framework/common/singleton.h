// Components of which one is registered at a time.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// The one registered T, if it is alive.
template <class T>
Ref<T>& Registered() {
  struct Registration {
    Ref<T> sInstance;
  };
  return Service<Registration>().sInstance;
}

/// The T that was created last is the registered one, until any T is destroyed. Nothing here creates one. An override
/// of OnCreate or OnDestroy calls this one first.
template <class T>
class Singleton : public Component {
 public:
  using Component::Get;
  static Ref<T> Get() { return Registered<T>(); }

  /// In T's Describe, in place of `type.Base<Component>()`.
  static Type<T>& DescribeSingleton(Type<T>& type) {
    return type.template Base<Component>().Static("Get", [] { return Registered<T>(); });
  }

 protected:
  void OnCreate() override { Registered<T>() = static_cast<T*>(this); }
  void OnDestroy() override { Registered<T>() = nullptr; }
};

template <class T>
class SingletonObject : public Singleton<T> {
 public:
  static Ref<T> Instance() { return Registered<T>(); }

  static Type<T>& DescribeSingleton(Type<T>& type) {
    return Singleton<T>::DescribeSingleton(type).StaticProperty("Instance", Instance);
  }
};

enum class Lasts { OneScene, AcrossScenes };

/// The registered T. Without one, a new one is added to the object of that name, which is made if there is none.
template <class T>
Ref<T> RegisteredOrMade(const std::string& objectName, Lasts lasts) {
  if (Registered<T>()) return Registered<T>();
  Ref<SceneObject> object = Scenes::Find(objectName);
  if (!object) {
    object = SceneObject::Create(objectName);
    if (lasts == Lasts::AcrossScenes) object->KeepAcrossScenes();
  }
  return Registered<T>() = object->GetOrAdd<T>();
}

}  // namespace framework

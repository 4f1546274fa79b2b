// A handle to an interface whose implementation is either a shared plain object or something that a scene owns.
#pragma once

#include <memory>

#include "net/prelude.h"

namespace net {

/// Made from a shared_ptr it keeps its object alive. Made from an Object it only watches, and tests false once that is
/// destroyed.
template <class Interface>
class Held {
 public:
  Held() = default;
  template <std::derived_from<Interface> T>
  Held(std::shared_ptr<T> shared) : m_interface(shared.get()), m_shared(std::move(shared)) {}
  template <std::derived_from<Interface> T>
    requires std::derived_from<T, Object>
  Held(T* object) : m_interface(object), m_watched(object) {}
  template <std::derived_from<Interface> T>
  Held(const Ref<T>& object) : Held(object.Get()) {}

  Interface* Get() const { return m_shared || m_watched ? m_interface : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  /// Throws DeadObjectError when there is no object.
  Interface& operator*() const {
    if (!Get()) engine::detail::ThrowDead(typeid(Interface*));
    return *m_interface;
  }
  Interface* operator->() const { return &**this; }

  /// Null unless the object is a T.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(Get());
  }

 private:
  Interface* m_interface = nullptr;
  std::shared_ptr<Interface> m_shared;
  Ref<Object> m_watched;
};

}  // namespace net
